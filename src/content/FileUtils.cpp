/*
 * Builds the prefixes under which bundles are found, in the package and in the data folder. Each
 * ends in a slash, so a relative name can follow directly.
 */
#include "src/content/FileUtils.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <system_error>

namespace vellmoor::content {

std::string FileUtils::GetLocalPathBundles() {
    return "jar:file://" + engine::World::Current().Service<engine::IResources>().Location() + "!/assets/bundles/";
}

std::string FileUtils::GetDLCPath() {
    return engine::World::Current().Service<engine::IDevice>().DataFolder().string() + "/vellmoor_corvand_dlc/";
}

std::string FileUtils::GetDLCPathBundles() {
    const std::string folder = GetDLCPath() + "bundles/";
    // With an error code the filesystem calls report failure without throwing; a folder that
    // cannot be created is logged and its URL is still returned.
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) engine::Log::Error("[FileUtils] cannot create {}: {}", folder, ec.message());
    }
    return "file://" + folder;
}

}  // namespace vellmoor::content
