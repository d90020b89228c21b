// The application package as a zip (the package file the build packs): entries read
// from the archive on demand, under the caps of ZipArchive.
#pragma once

#include "engine/io/Resources.h"
#include "engine/io/ZipArchive.h"

#include <filesystem>
#include <memory>

namespace engine {

class PackageResources final : public IResources {
public:
    static constexpr ZipLimits LIMITS{.MaxEntries = 20'000, .MaxEntryBytes = 64ull * 1024 * 1024};

    /// Opens the package at file; nothing (and a logged error) when it is not a readable zip.
    static std::unique_ptr<PackageResources> Open(const std::filesystem::path& file);

    std::optional<std::string> LoadText(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view path) const override;
    std::string Location() const override { return mFile.string(); }

private:
    PackageResources(std::filesystem::path file, std::unique_ptr<ZipArchive> archive)
        : mFile(std::move(file)), mArchive(std::move(archive)) {}

    std::filesystem::path mFile;
    std::unique_ptr<ZipArchive> mArchive;
};

}  // namespace engine
