/*
 * Reads fixture files from a folder, with text overrides taking precedence over what is on disk.
 */
#include "tests/src/support/FolderResources.h"

#include <fstream>
#include <iterator>

namespace vellmoor::test {

std::optional<std::string> FolderResources::LoadText(std::string_view path) const {
    // Keys carry no .json ending. An override holding nullopt is returned as it is, so the
    // resource counts as missing even if its file exists.
    if (auto it = mOverrides.find(path); it != mOverrides.end()) return it->second;
    auto bytes = LoadFile(std::string(path) + ".json");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> FolderResources::LoadFile(std::string_view path) const {
    std::ifstream in(mRoot / std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vellmoor::test
