// Zips made in a test with libzip: fixture bundles and packages, and damaged variants of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// Writes a zip of the entries (name, content), deflated, to file.
void WriteZip(const std::filesystem::path& file, const ZipEntries& entries);
/// The bytes of such a zip.
std::vector<std::uint8_t> MakeZip(const ZipEntries& entries);
/// A minimal scene bundle: scene.json and one image.
ZipEntries SceneBundle(const std::string& sceneName);

}  // namespace engine::test
