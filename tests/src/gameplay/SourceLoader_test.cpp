/*
 * Loads scene bundles through SourceLoader and judges the outcome by the template handed to the
 * callback and by the log lines written on the way. The fixture turns the asynchronous load into a
 * plain call by stepping the world until the callback arrives. The log is what shows which place
 * was tried, how many rounds were spent and whether a name was refused before a search began. The
 * last test uses the same world for two small widgets.
 */
#include "src/content/SourceLoader.h"

#include "engine/io/Bundle.h"
#include "src/content/FileUtils.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/FeedbackIcon.h"
#include "src/gameplay/SceneTemplateReader.h"
#include "src/gameplay/SuccessIconsPool.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/GameplayWorld.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace vellmoor::gameplay {
namespace {

class SourceLoaderTest : public ::testing::Test {
protected:
    // Loads to the end; the template's name, or "none".
    std::string load(const std::string& url, const std::string& asset, bool repeat) {
        std::string result;
        bool done = false;
        content::SourceLoader::LoadBundleAsset(url, asset, repeat, &gameplay::SceneTemplateReader::Read, [&](std::shared_ptr<const engine::ObjectTemplate> t) {
            EXPECT_FALSE(done) << "called back twice";
            done = true;
            result = t ? t->Name : "none";
        });
        // The flag is tested before each step, so a load that answers at once takes no steps. The
        // limit of 200 turns a callback that does not come into a failed expectation instead of a
        // hang.
        for (int i = 0; i < 200 && !done; ++i) mWorld.Step();
        EXPECT_TRUE(done);
        return result;
    }

    test::GameplayWorld mWorld;
    engine::test::LogCapture mLog;
};

TEST_F(SourceLoaderTest, AShippedBundleIsTakenFirstAndNamedByItsRelativeName) {
    test::SceneSpec spec = test::DefaultScene();
    spec.Name = "Scene_07";
    mWorld.WriteShipped("scene_07", test::SceneBundle(spec));
    // The bundle's own name is Scene_07, yet the result carries the relative url, so code that
    // looks at the template name must expect the url form.
    EXPECT_EQ(load("crimescenes/scene_07", "Scene_07", true), "crimescenes/scene_07");
    EXPECT_EQ(mLog.CountStartingWith("[Bundle loaded streamingAssets:]jar:file://"), 1);
    EXPECT_EQ(mLog.CountStartingWith("[Bundle loaded dlc:]"), 0);
    EXPECT_TRUE(mLog.Has("[bundle loaded] crimescenes/scene_07"));
}

TEST_F(SourceLoaderTest, ABundleOnlyInTheDownloadFolderIsFoundInTheFirstRound) {
    mWorld.WriteDlc("testroom", test::SceneBundle(test::DefaultScene()));
    EXPECT_EQ(load("crimescenes/testroom", "Testroom", true), "crimescenes/testroom");
    // The shipped place is tried first and fails once, then the download folder succeeds in the
    // same round, which is why all three tries are still left.
    EXPECT_EQ(mLog.CountStartingWith("[Bundle not loaded streamingAssets:]"), 1);
    EXPECT_TRUE(mLog.Has("!!![LoadBundleResult]crimescenes/testroom : success:True; tries left:3"));
}

TEST_F(SourceLoaderTest, WithoutRetriesAMissingBundleCostsOneRound) {
    EXPECT_EQ(load("crimescenes/nowhere", "Nowhere", false), "none");
    EXPECT_EQ(mLog.CountStartingWith("!!![LoadBundleResult]"), 1);
    // One round logs two source lines, although the bundle is in neither place.
    EXPECT_EQ(mLog.CountStartingWith("bundle sourceURL = "), 2);
    EXPECT_TRUE(std::filesystem::is_directory(mWorld.DataFolder() / "vellmoor_corvand_dlc" / "bundles"));
}

TEST_F(SourceLoaderTest, ABundleHoldingAnotherSceneOrABrokenOneYieldsNone) {
    mWorld.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
    // The bundle itself is there, but it holds Testroom, so asking for another scene must not hand
    // out the wrong one.
    EXPECT_EQ(load("crimescenes/testroom", "Otherroom", false), "none");
    // The archive and its JSON are both well formed. Only the type of Name is wrong, so the
    // failure has to come from reading the template.
    mWorld.WriteShipped("broken", test::MakeZip({{"scene.json", "{\"Format\": 1, \"Name\": 5}"}}));
    EXPECT_EQ(load("crimescenes/broken", "Broken", false), "none");
}

TEST_F(SourceLoaderTest, NamesThatAreNotPlainAreRefusedBeforeAnyPath) {
    // The names cover a parent step, a space, an empty last part, an absolute path, a backslash
    // and bytes outside ASCII. Retries are allowed here, yet no bundle line may be logged.
    for (const char* url : {"crimescenes/../x", "crimescenes/a b", "crimescenes/", "/etc/passwd", "crimescenes/a\\b",
                            "crimescenes/caf\xc3\xa9"}) {
        EXPECT_EQ(load(url, "x", true), "none") << url;
    }
    EXPECT_EQ(mLog.CountStartingWith("[Bundle"), 0);
    EXPECT_EQ(mLog.CountStartingWith("bundle sourceURL"), 0);
}

// The small widgets of the level screen.
TEST_F(SourceLoaderTest, HintButtonLockCounterAndPointsLabels) {
    auto& world = mWorld.World();
    auto& hint = world.CreateObject("hintBtn").AddComponent<gameplay::BoosterHintBtn>(nullptr, nullptr, nullptr, nullptr);
    hint.EnableBtn(true);
    hint.EnableBtn(true);
    EXPECT_EQ(hint.LockCounter(), -2);
    // Enabling lowers the counter and disabling raises it by one. After two enables, a single
    // disable only reaches -1, and the button stays tappable.
    hint.EnableBtn(false);
    EXPECT_EQ(hint.LockCounter(), -1);
    EXPECT_TRUE(hint.Tappable());
    hint.EnableBtn(true);
    EXPECT_EQ(hint.LockCounter(), -2);

    auto& icon = world.CreateObject("icon").AddComponent<gameplay::FeedbackIcon>(nullptr);
    gameplay::SuccessIconsPool pool({&icon});
    pool.ResetAll();
    EXPECT_EQ(pool.ShowSuccessIcon(5), &icon);
    // The pool holds one icon, so a second request while it is showing gets null, and after 0.7
    // seconds the icon can be handed out again.
    EXPECT_EQ(pool.ShowSuccessIcon(10), nullptr);
    mWorld.Seconds(0.7);
    EXPECT_EQ(pool.ShowSuccessIcon(15), &icon);
}

}  // namespace
}  // namespace vellmoor::gameplay
