// The application package as a folder (assets/ in development): files read straight from it.
#pragma once

#include "engine/io/Resources.h"

#include <filesystem>

namespace engine {

class FolderResources final : public IResources {
public:
    /// Files larger than this are refused rather than read into memory.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64ull * 1024 * 1024;

    explicit FolderResources(std::filesystem::path root) : mRoot(std::move(root)) {}

    std::optional<std::string> LoadText(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view path) const override;
    std::string Location() const override { return mRoot.string(); }

    /// Reads a whole file of the file system, within MAX_FILE_BYTES; nothing, with the reason in
    /// error, when it is missing, not a regular file, unreadable or too large.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file, std::string& error);

private:
    std::filesystem::path mRoot;
};

}  // namespace engine
