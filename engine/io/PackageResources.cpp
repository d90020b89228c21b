/*
 * Serves package files out of one zip archive that stays open as long as the object lives. Open
 * creates the object only after the archive was opened and indexed, so the load methods can use
 * mArchive without a null test.
 */
#include "engine/io/PackageResources.h"

#include "engine/io/Package.h"
#include "engine/io/PackagePath.h"
#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<PackageResources> PackageResources::Open(const std::filesystem::path& file) {
    std::string error;
    auto archive = ZipArchive::OpenFile(file, LIMITS, error);
    if (!archive) {
        Log::Error("[Resources] Cannot open the package {}: {}", file.string(), error);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PackageResources>(new PackageResources(file, std::move(archive)));
}

std::optional<std::vector<std::uint8_t>> PackageResources::LoadFile(std::string_view path) const {
    if (!PackagePath::Check(path, "Resources")) return std::nullopt;
    std::string error;
    auto bytes = mArchive->Read(path, error);
    if (!bytes) Log::Warning("[Resources] {}: {}", mFile.string(), error);
    return bytes;
}

std::optional<std::string> PackageResources::LoadText(std::string_view path) const {
    return Package::LoadTextVia(*this, path);
}

}  // namespace engine
