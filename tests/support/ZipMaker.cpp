/*
 * Builds zips on disk with libzip and, for callers wanting bytes, reads them back from a temporary
 * folder.
 */
#include "tests/support/ZipMaker.h"

#include "tests/support/TempDir.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine::test {

void WriteZip(const std::filesystem::path& file, const ZipEntries& entries) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) throw std::runtime_error("zip_open failed");
    for (const auto& [name, content] : entries) {
        // libzip reads the buffers at zip_close, while entries is still alive.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // libzip owns the source only once zip_file_add succeeds, so it is freed here; freeing
            // null does nothing.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("zip_file_add failed");
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
}

std::vector<std::uint8_t> MakeZip(const ZipEntries& entries) {
    TempDir dir;
    WriteZip(dir / "made.zip", entries);
    std::ifstream in(dir / "made.zip", std::ios::binary);
    // The bytes are copied into the result before dir is destroyed and deletes the file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ZipEntries SceneBundle(const std::string& sceneName) {
    // sceneName goes in unescaped, so it must not contain quotes or backslashes. The picture has a
    // PNG signature but no decodable image.
    return {{"scene.json", "{\"name\":\"" + sceneName + "\",\"SceneWidth\":2048,\"SceneHeight\":1536}"},
            {"backdrop.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really pixels"}};
}

}  // namespace engine::test
