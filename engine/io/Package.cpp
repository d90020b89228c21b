/*
 * Chooses the IResources implementation for a location, finds the installed package file, and
 * holds the text loading that both implementations share. LoadTextVia relies on the virtual
 * LoadFile, so a LoadFile built on LoadText would recurse without end.
 */
#include "engine/io/Package.h"

#include "engine/io/FolderResources.h"
#include "engine/io/PackagePath.h"
#include "engine/io/PackageResources.h"
#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<IResources> Package::Open(const std::filesystem::path& location) {
    std::error_code ec;
    if (std::filesystem::is_directory(location, ec)) return std::make_unique<FolderResources>(location);
    if (std::filesystem::is_regular_file(location, ec)) return PackageResources::Open(location);
    Log::Error("[Resources] No package at {}", location.string());
    return nullptr;
}

std::optional<std::string> Package::LoadTextVia(const IResources& resources, std::string_view path) {
    // LoadFile checks again with the extension added: a path of 251 characters passes here but is
    // refused there at 256.
    if (!PackagePath::Check(path, "Resources")) return std::nullopt;
    auto bytes = resources.LoadFile(std::string(path) + ".json");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::filesystem::path Package::InstalledLocation(const std::string& fileName, const std::filesystem::path& fallback) {
    std::error_code ec;
    // Where this link cannot be read, the fallback is returned without an error.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = executable.parent_path() / fileName;
        if (std::filesystem::is_regular_file(beside, ec)) return beside;
    }
    return fallback;
}

}  // namespace engine
