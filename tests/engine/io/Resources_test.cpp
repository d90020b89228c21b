#include "engine/io/FolderResources.h"
#include "engine/io/Package.h"
#include "engine/io/PackageResources.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipMaker.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

const test::ZipEntries PACKAGE_FILES = {
    {"platforms/android/GameConfig.json", "{\"ver\":3}"},
    {"loca/en.json", "{\"key\":\"Hello\"}"},
    {"fonts.txt", "NotoSans"},
};

// The same package as a folder and as a zip, as the build makes it.
class ResourcesTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        for (const auto& [name, content] : PACKAGE_FILES) mDir.Write("assets/" + name, content);
        if (GetParam()) {
            // Packed like the build packs assets/: entries relative to the folder, with folder entries.
            const std::string command = "cd '" + (mDir / "assets").string() + "' && cmake -E tar cf '" +
                                        (mDir / "vellmoor.pak").string() + "' --format=zip -- platforms loca fonts.txt";
            ASSERT_EQ(std::system(command.c_str()), 0);
            mResources = Package::Open(mDir / "vellmoor.pak");
        } else {
            mResources = Package::Open(mDir / "assets");
        }
        ASSERT_NE(mResources, nullptr);
    }

    test::TempDir mDir;
    std::unique_ptr<IResources> mResources;
};

TEST_P(ResourcesTest, LoadsTextByPathWithoutExtensionAndFilesByFullPath) {
    EXPECT_EQ(mResources->LoadText("platforms/android/GameConfig"), "{\"ver\":3}");
    EXPECT_EQ(mResources->LoadText("loca/en"), "{\"key\":\"Hello\"}");
    auto file = mResources->LoadFile("fonts.txt");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(std::string(file->begin(), file->end()), "NotoSans");
    EXPECT_EQ(mResources->Location(), (mDir / (GetParam() ? "vellmoor.pak" : "assets")).string());
}

TEST_P(ResourcesTest, MissingAndRefusedPathsYieldNothingAndALogLine) {
    test::LogCapture log;
    EXPECT_FALSE(mResources->LoadText("platforms/android/Missing").has_value());
    EXPECT_FALSE(mResources->LoadText("platforms/android/GameConfig.json").has_value());
    EXPECT_FALSE(mResources->LoadText("loca").has_value());
    EXPECT_FALSE(mResources->LoadText("../assets/loca/en").has_value());
    EXPECT_TRUE(log.Contains("[Resources] Refused path \"../assets/loca/en\""));
    EXPECT_FALSE(mResources->LoadFile("/etc/hostname").has_value());
    EXPECT_FALSE(mResources->LoadFile("loca\\en.json").has_value());
}

INSTANTIATE_TEST_SUITE_P(FolderAndZip, ResourcesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Zip" : "Folder"; });

TEST(PackageTest, OpensOnlyAFolderOrAReadableZip) {
    test::TempDir dir;
    test::LogCapture log;
    EXPECT_EQ(Package::Open(dir / "nothing-here"), nullptr);
    EXPECT_TRUE(log.Contains("[Resources] No package at"));
    dir.Write("vellmoor.pak", "this is not a zip");
    EXPECT_EQ(Package::Open(dir / "vellmoor.pak"), nullptr);
    EXPECT_TRUE(log.Contains("[Resources] Cannot open the package"));
}

TEST(PackageTest, InstalledPackageIsTheFileBesideTheBinaryElseTheFallback) {
    const auto executable = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path fallback = VELLMOOR_SOURCE_DIR "/assets";
    EXPECT_EQ(Package::InstalledLocation(executable.filename().string(), fallback), executable);
    EXPECT_EQ(Package::InstalledLocation("no-such-package.pak", fallback), fallback);
}

}  // namespace
}  // namespace engine
