/*
 * Packs small trees into a package and reads the result back with libzip, to check which entries
 * are deflated, that the bytes do not depend on the order of the paths, and which paths are
 * refused. Each test gets its own folder from SetUp, with the files to pack under root/ and one
 * file beside it; out.pak is written next to them.
 */
#include "tools/content/PackageWriter.h"

#include "tools/content/Package.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>

namespace vellmoor::content {
namespace {

namespace fs = std::filesystem;

class PackageWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the tests of this fixture out of each other's folders.
        mDir = fs::temp_directory_path() / ("vellmoor-pack-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        put("root/loca/en.json", std::string(2000, '{'));
        // Long runs of one letter would deflate well, so storing this file has to come from its
        // kind and not from a poor compression result.
        put("root/ui/coin.png", std::string("\x89PNG\r\n\x1a\n") + std::string(500, 'x'));
        put("root/bundles/crimescenes/cellar", std::string("PK\x03\x04", 4) + std::string(500, 'y'));
        // Exists, so that refusing ../outside.json cannot be put down to a missing file.
        put("outside.json", "{}");
    }
    void TearDown() override { fs::remove_all(mDir); }

    void put(const std::string& name, const std::string& text) {
        fs::create_directories((mDir / name).parent_path());
        ASSERT_TRUE(WriteFileAtomically((mDir / name).string(), std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    // Entry name → compression method of the written package.
    std::map<std::string, int> methods() const {
        int error = 0;
        zip_t* zip = zip_open((mDir / "out.pak").c_str(), ZIP_RDONLY, &error);
        std::map<std::string, int> found;
        // An unreadable package gives an empty map, which the comparison then reports.
        if (zip == nullptr) return found;
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            zip_stat_t st;
            if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) == 0) found[st.name] = st.comp_method;
        }
        zip_close(zip);
        return found;
    }

    fs::path mDir;
};

TEST_F(PackageWriterTest, PacksFilesAndFoldersStoringWhatIsCompressedAlready) {
    std::string error;
    ASSERT_TRUE(PackageWriter::Write((mDir / "root").string(), {"loca/en.json", "ui", "bundles"}, (mDir / "out.pak").string(), error))
        << error;
    const std::map<std::string, int> expected = {
        {"bundles/crimescenes/cellar", ZIP_CM_STORE}, {"loca/en.json", ZIP_CM_DEFLATE}, {"ui/coin.png", ZIP_CM_STORE}};
    EXPECT_EQ(methods(), expected);
    const auto first = ReadFileBytes((mDir / "out.pak").string());
    // Same files, another order of paths, written over the existing out.pak.
    ASSERT_TRUE(PackageWriter::Write((mDir / "root").string(), {"ui", "bundles", "loca/en.json"}, (mDir / "out.pak").string(), error));
    EXPECT_EQ(ReadFileBytes((mDir / "out.pak").string()), first) << "the same files give the same bytes";
}

TEST_F(PackageWriterTest, RefusesMissingPathsAndPathsOutsideTheRoot) {
    const struct {
        const char* Path;
        const char* Says;
    } cases[] = {{"loca/missing.json", "no file or folder"}, {"../outside.json", "not inside"}, {"/etc/hostname", "not inside"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PackageWriter::Write((mDir / "root").string(), {c.Path}, (mDir / "out.pak").string(), error)) << c.Path;
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.Path << ": " << error;
    }
    // A refused path must not leave a package behind, not even a partial one.
    EXPECT_FALSE(fs::exists(mDir / "out.pak"));
}

}  // namespace
}  // namespace vellmoor::content
