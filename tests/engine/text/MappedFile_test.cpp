/*
 * Writes files to a temporary directory and checks that mapping one yields exactly its bytes, or a
 * null pointer and size zero when there is nothing to map.
 */
#include "engine/text/MappedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

TEST(MappedFile, HoldsTheWholeFileOrNothing) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mapped_file_test";
    std::filesystem::create_directories(dir);
    // The length is explicit because the literal would otherwise end at its embedded zero.
    const std::string bytes = std::string("font\0data", 9) + std::string(70000, 'x');
    std::ofstream(dir / "full.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.bin", std::ios::binary).flush();

    const MappedFile full((dir / "full.bin").string());
    ASSERT_NE(full.Data(), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(full.Data()), full.Size()), bytes);

    // The empty name joins to the directory itself, which cannot be mapped either.
    for (const char* name : {"empty.bin", "missing.bin", ""}) {
        const MappedFile none((dir / name).string());
        EXPECT_EQ(none.Data(), nullptr) << name;
        EXPECT_EQ(none.Size(), 0u) << name;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
