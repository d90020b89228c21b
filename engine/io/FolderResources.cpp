/*
 * Serves package files straight from a directory tree. A requested path is checked first, then
 * joined to the root and read whole into memory; a failed read is logged as a warning and becomes
 * an empty result. Text requests go through Package, which calls back into LoadFile with ".json"
 * appended.
 */
#include "engine/io/FolderResources.h"

#include "engine/io/Package.h"
#include "engine/io/PackagePath.h"
#include "engine/log/Log.h"

#include <fstream>

namespace engine {

std::optional<std::vector<std::uint8_t>> FolderResources::ReadFile(const std::filesystem::path& file,
                                                                   std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = fmt::format("missing file: {}", file.string());
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = fmt::format("not a file: {}", file.string());
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before the buffer is allocated. A file of exactly MAX_FILE_BYTES still
    // passes.
    if (ec || size > MAX_FILE_BYTES) {
        error = fmt::format("file too large: {}", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank after its size was taken fails here, while an empty file succeeds with an
    // empty vector.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = fmt::format("cannot read file: {}", file.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> FolderResources::LoadFile(std::string_view path) const {
    // The check must come before the join, because joining an absolute path would discard mRoot.
    if (!PackagePath::Check(path, "Resources")) return std::nullopt;
    std::string error;
    auto bytes = ReadFile(mRoot / std::filesystem::path(path), error);
    if (!bytes) Log::Warning("[Resources] {}", error);
    return bytes;
}

std::optional<std::string> FolderResources::LoadText(std::string_view path) const {
    return Package::LoadTextVia(*this, path);
}

}  // namespace engine
