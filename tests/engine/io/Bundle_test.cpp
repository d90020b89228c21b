#include "engine/io/BundleLoader.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipMaker.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

class BundleLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A shipped bundle inside a zip package, the same inside a folder package, one downloaded.
        test::ZipEntries package = {{"bundles/crimescenes/scene_07", toString(test::MakeZip(test::SceneBundle("Scene_07")))},
                                    {"platforms/android/GameConfig.json", "{}"}};
        test::WriteZip(mDir / "vellmoor.pak", package);
        mDir.Write("assets/bundles/crimescenes/scene_07", package[0].second);
        mDir.Write("dlc/bundles/crimescenes/scene_09", toString(test::MakeZip(test::SceneBundle("Scene_09"))));
    }

    static std::string toString(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
    std::string Jar(const std::string& package, const std::string& entry) const {
        return "jar:file://" + (mDir / package).string() + "!/" + entry;
    }
    std::string File(const std::string& path) const { return "file://" + (mDir / path).string(); }

    test::TempDir mDir;
    BundleLoader mLoader;
};

TEST_F(BundleLoaderTest, LoadsFromAZipPackageAFolderPackageAndAFile) {
    for (const std::string& url : {Jar("vellmoor.pak", "assets/bundles/crimescenes/scene_07"),
                                   Jar("assets", "assets/bundles/crimescenes/scene_07"),
                                   Jar("vellmoor.pak", "bundles/crimescenes/scene_07"),
                                   File("dlc/bundles/crimescenes/scene_09")}) {
        auto request = mLoader.Load(url);
        ASSERT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Error(), "") << url;
        ASSERT_NE(request->GetBundle(), nullptr) << url;
    }
}

TEST_F(BundleLoaderTest, BundleReadsEntriesOnDemandUntilUnloaded) {
    auto request = mLoader.Load(Jar("vellmoor.pak", "assets/bundles/crimescenes/scene_07"));
    std::unique_ptr<Bundle> bundle = request->TakeBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(request->GetBundle(), nullptr);
    bundle->SetName("crimescenes/scene_07");
    EXPECT_EQ(bundle->EntryNames(), (std::vector<std::string>{"backdrop.png", "scene.json"}));
    EXPECT_TRUE(bundle->Contains("backdrop.png"));
    EXPECT_FALSE(bundle->Contains("other.png"));
    auto scene = bundle->LoadText(Bundle::SCENE_ENTRY);
    ASSERT_TRUE(scene.has_value());
    EXPECT_NE(scene->find("\"Scene_07\""), std::string::npos);
    auto png = bundle->LoadBytes("backdrop.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(std::memcmp(png->data(), "\x89PNG", 4), 0);

    test::LogCapture log;
    EXPECT_FALSE(bundle->LoadBytes("missing.png").has_value());
    EXPECT_TRUE(log.Contains("[Bundle] crimescenes/scene_07: no entry missing.png"));
    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(bundle->LoadText(Bundle::SCENE_ENTRY).has_value());
    EXPECT_TRUE(bundle->EntryNames().empty());
    EXPECT_NE(scene->find("\"Scene_07\""), std::string::npos);  // what was read stays
}

TEST_F(BundleLoaderTest, EveryFailureIsReportedByTheRequest) {
    mDir.Write("dlc/not-a-zip", "PK\x03\x04 but nothing more");
    mDir.Write("dlc/empty", "");
    test::WriteZip(mDir / "dlc" / "no-scene", {{"backdrop.png", "x"}});
    test::ZipEntries many;
    for (std::size_t i = 0; i <= Bundle::LIMITS.MaxEntries; ++i) many.emplace_back("img" + std::to_string(i) + ".png", "x");
    many.emplace_back("scene.json", "{}");
    test::WriteZip(mDir / "dlc" / "too-many", many);
    std::filesystem::create_directories(mDir / "dlc" / "a-folder");

    struct Case {
        std::string Url;
        std::string Error;
    };
    const std::vector<Case> cases = {
        {File("dlc/bundles/crimescenes/scene_99"), "missing file: "},
        {Jar("vellmoor.pak", "assets/bundles/crimescenes/scene_99"), "missing file: "},
        {Jar("assets", "assets/bundles/crimescenes/scene_99"), "missing file: "},
        {Jar("no-such.pak", "assets/bundles/crimescenes/scene_07"), "missing file: "},
        {"http://example.com/bundles/scene_07", "unknown scheme: http"},
        {"content://bundles/scene_07", "unknown scheme: content"},
        {"scene_07", "unknown scheme: scene_07"},
        {File("dlc/a-folder"), "unreadable bundle: not a file"},
        {Jar("dlc/not-a-zip", "bundles/x"), "unreadable bundle: package"},
        {File("dlc/not-a-zip"), "malformed bundle: "},
        {File("dlc/empty"), "malformed bundle: "},
        {File("dlc/no-scene"), "malformed bundle: no scene.json"},
        {File("dlc/too-many"), "malformed bundle: too many entries"},
        {"jar:file://" + (mDir / "vellmoor.pak").string() + "/bundles/x", "malformed URL: no \"!/\""},
        {Jar("vellmoor.pak", "assets/bundles/../../etc/passwd"), "malformed URL: relative segment"},
        {Jar("vellmoor.pak", "assets/bundles\\x"), "malformed URL: backslash"},
        {"jar:file://relative.pak!/bundles/x", "malformed URL: not an absolute path"},
        {"file://dlc/bundles/x", "malformed URL: not an absolute path"},
        {File("dlc/../vellmoor.pak"), "malformed URL: relative segment"},
    };
    test::LogCapture log;
    for (const auto& c : cases) {
        auto request = mLoader.Load(c.Url);
        ASSERT_TRUE(request->IsDone()) << c.Url;
        EXPECT_EQ(request->GetBundle(), nullptr) << c.Url;
        EXPECT_TRUE(request->Error().starts_with(c.Error)) << c.Url << " -> " << request->Error();
    }
    EXPECT_TRUE(log.Contains("[BundleLoader] Refused: unknown scheme: http"));
}

}  // namespace
}  // namespace engine
