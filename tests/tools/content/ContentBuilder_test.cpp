/*
 * Runs the content builder on a temporary folder holding the scene catalogue and one room source,
 * then checks its progress text, exit status and output files. Each test rewrites cellar.json to
 * set up its case. Broken sources are expected to give status 1 and a message that locates the
 * fault.
 */
#include "tools/content/ContentBuilder.h"

#include "tools/content/Package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace vellmoor::content {
namespace {

namespace fs = std::filesystem;

// Tests edit this text by position: its last character must stay the closing brace, and the first
// "2400" must be the width.
const std::string ROOM = R"({ "Name": "Cellar", "Width": 2400, "Height": 1280, "FloorLine": 420,
  "Furniture": [ { "Kind": "shelf", "Rect": [40, 380, 640, 780], "Shelves": 3 }, { "Kind": "table", "Rect": [760, 120, 900, 300] },
                 { "Kind": "cabinet", "Rect": [1740, 380, 620, 360] }, { "Kind": "shelf", "Rect": [1740, 860, 620, 300], "Shelves": 1 } ] })";

class ContentBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed and test name keep the folders of different tests apart; clearing it first removes
        // what an interrupted run left under the same name.
        mDir = fs::temp_directory_path() / ("vellmoor-build-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        fs::create_directories(mDir / "scenes");
        fs::copy_file(fs::path(VELLMOOR_SOURCE_DIR) / "assets/scenes/catalogue.json", mDir / "scenes/catalogue.json");
        writeRoom(ROOM);
    }
    void TearDown() override { fs::remove_all(mDir); }

    void writeRoom(const std::string& text) {
        ASSERT_TRUE(WriteFileAtomically((mDir / "scenes/cellar.json").string(), std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    // Uses a new builder on each call, so whatever a later run knows about an earlier one comes
    // from the folder. The returned progress text also holds the failure messages.
    std::string run(int expectedStatus = 0) {
        BuildOptions options;
        options.OutDir = mDir.string();
        options.Jobs = 2;
        std::ostringstream progress;
        EXPECT_EQ(ContentBuilder(options).Run(progress), expectedStatus) << progress.str();
        return progress.str();
    }

    fs::path mDir;
};

TEST_F(ContentBuilderTest, BuildsOnceThenOnlyWhatChanged) {
    std::string first = run();
    EXPECT_NE(first.find("Cellar: built"), std::string::npos) << first;
    EXPECT_NE(first.find("ui: built"), std::string::npos) << first;
    const fs::path bundle = mDir / "bundles/crimescenes/cellar";
    ASSERT_TRUE(fs::exists(bundle));
    ASSERT_TRUE(fs::exists(mDir / "ui/coin.png"));
    auto builtAt = fs::last_write_time(bundle);

    std::string second = run();
    EXPECT_NE(second.find("[1/2] "), std::string::npos);
    EXPECT_NE(second.find("Cellar: up to date"), std::string::npos) << second;
    EXPECT_NE(second.find("ui: up to date"), std::string::npos) << second;
    // An unchanged write time shows that the bundle was not rewritten, beyond what the progress
    // text claims.
    EXPECT_EQ(fs::last_write_time(bundle), builtAt);

    // Cuts the final brace and appends one more field with a new brace, giving valid JSON with
    // changed content. The room must be rebuilt while the interface pictures are left alone.
    writeRoom(ROOM.substr(0, ROOM.size() - 1) + R"(, "Ambient": 0.6 })");
    std::string third = run();
    EXPECT_NE(third.find("Cellar: built"), std::string::npos) << third;
    EXPECT_NE(third.find("ui: up to date"), std::string::npos) << third;

    // A deleted bundle is rebuilt even though its stamp still matches.
    fs::remove(bundle);
    EXPECT_NE(run().find("Cellar: built"), std::string::npos);
    // So is a deleted interface picture, however many others are still there.
    fs::remove(mDir / "ui/coin.png");
    EXPECT_NE(run().find("ui: built"), std::string::npos);
    EXPECT_TRUE(fs::exists(mDir / "ui/coin.png"));
}

TEST_F(ContentBuilderTest, RefusesASourceNamedOtherThanItsScene) {
    // The file is still cellar.json, so the name inside no longer agrees with it.
    writeRoom(R"({ "Name": "Vault", "Width": 1280, "Height": 960, "FloorLine": 330 })");
    std::string out = run(1);
    EXPECT_NE(out.find("must be named after the scene (vault.json)"), std::string::npos) << out;
}

TEST_F(ContentBuilderTest, ReportsASourceThatIsNotJsonWithItsLineAndColumn) {
    writeRoom("{ \"Name\": \"Cellar\",\n  \"Width\": 2400\n  \"Height\": 1280 }");
    std::string out = run(1);
    EXPECT_NE(out.find("cellar.json: line 3, column 10: "), std::string::npos) << out;
}

TEST_F(ContentBuilderTest, ReportsABrokenSourceWithItsField) {
    // Three numbers instead of four; the message must give the index of the furniture entry as
    // well as the field.
    writeRoom(R"({ "Name": "Cellar", "Furniture": [ { "Kind": "table", "Rect": [1, 2, 3] } ] })");
    std::string out = run(1);
    EXPECT_NE(out.find("cellar.json: Furniture[0]: \"Rect\" must be [x, y, w, h]"), std::string::npos) << out;
}

TEST_F(ContentBuilderTest, ReportsAFailedSceneBuildOnceByName) {
    std::string room = ROOM;
    // A width of 2200 still parses, so the failure comes later, from the rules check during the
    // scene build.
    room.replace(room.find("2400"), 4, "2200");
    writeRoom(room);
    std::string out = run(1);
    EXPECT_NE(out.find("Cellar: FAILED: checking the rules: the scene is 2200 × 1280"), std::string::npos) << out;
}

}  // namespace
}  // namespace vellmoor::content
