/*
 * Checks how the scene manager builds a level's search list, places and times the bomb, tells taps
 * from pans, and saves and restores all this through the preferences. The fixture's start writes
 * the scene bundle, sets the level and then starts it, in that order. Tests that need several
 * cases, another seed or their own level rows build a separate GameplayWorld. For a restore, the
 * saved keys are written to the preferences before StartLevel is called with true, since they are
 * read during the start.
 */
#include "src/gameplay/HOGameSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/SceneProgressStore.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/FakeScreens.h"
#include "tests/src/support/GameplayWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vellmoor::gameplay {
namespace {

using Scene = HOGameSceneManager;
using Store = SceneProgressStore;

// A set, because the search list is shuffled and the caller compares which items are in it, not
// their order.
std::set<std::string> namesOf(const Scene::Items& items) {
    std::set<std::string> out;
    for (auto* item : items) out.insert(item->ItemName());
    return out;
}

class SceneTest : public ::testing::Test {
protected:
    // Has to return void, because the ASSERT macros leave a function with a plain return.
    void start(int level, test::SceneSpec spec = test::DefaultScene(), bool restore = false) {
        mWorld.WriteShipped("testroom", test::SceneBundle(spec));
        state::GlobalGameData::SetLevel(level);
        ASSERT_TRUE(mWorld.StartLevel(restore));
    }
    // travel is the distance in pixels between press and release. The default of zero gives a
    // plain tap; a longer one turns the press into a pan.
    void tapBackdrop(engine::Vec2 travel = {}) { mWorld.Tap(mWorld.ScreenOf({900.0f, 700.0f}), travel); }

    test::GameplayWorld mWorld;
    test::FakeScreens mScreens;
};

TEST_F(SceneTest, PoolsComeFromObjectNamesInAnyLetterCaseAndTheRestStaysVisibleButUntappable) {
    struct Case {
        int Level;
        std::set<std::string> Pool;
    };
    for (const Case& c : {Case{1, {"itema", "itemb", "itemc", "itemd", "iteme"}}, Case{4, {"itemf", "itemg"}},
                          Case{3, {"items"}}}) {
        test::GameplayWorld world;
        world.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
        state::GlobalGameData::SetLevel(c.Level);
        ASSERT_TRUE(world.StartLevel());
        auto& scene = world.Scene();
        EXPECT_EQ(namesOf(scene.ActiveItemsInSearch()), c.Pool) << "level " << c.Level;
        for (auto* item : scene.HiddenItems()) {
            // Items outside the level's pool stay active in the scene, so the room looks complete,
            // but their search flag is off.
            EXPECT_EQ(item->SearchEnabled(), c.Pool.count(item->ItemName()) == 1) << item->ItemName();
            EXPECT_TRUE(item->Owner().ActiveInHierarchy());
        }
        for (std::size_t i = 0; i < scene.ActiveItemsInSearch().size(); ++i) {
            // In a fresh level the search index equals the place in the list. After a restore the
            // two can differ.
            EXPECT_EQ(scene.ActiveItemsInSearch()[i]->SearchIndx(), static_cast<int>(i));
        }
    }
}

TEST_F(SceneTest, TheListIsShuffledAndItsStartIsSaved) {
    start(1);
    std::string saved = mWorld.Prefs().GetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START);
    std::string joined;
    for (auto* item : mWorld.Scene().ActiveItemsInSearch()) joined += (joined.empty() ? "" : ",") + item->ItemName();
    // The start list is saved in its shuffled order and not in the order of the scene.
    EXPECT_EQ(saved, joined);
    // Gathers the orders from the default seed and from five more. More than two different ones
    // are asked for, not six, since two seeds may well give the same order.
    std::set<std::string> orders{joined};
    for (std::uint64_t seed = 1; seed < 6; ++seed) {
        test::GameplayWorld other(test::GameplayWorld::DefaultRows(), seed);
        other.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
        state::GlobalGameData::SetLevel(1);
        ASSERT_TRUE(other.StartLevel());
        orders.insert(other.Prefs().GetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START));
    }
    EXPECT_GT(orders.size(), 2u);
}

TEST_F(SceneTest, RestoreKeepsTheSavedItemsInTheirPlacesAndCorruptListsCountAsAbsent) {
    struct Case {
        const char* Names;
        const char* Indexes;
        std::vector<std::pair<std::string, int>> Expected;  // empty: the fresh list of five stays
    };
    // Names and indexes are paired by position and then sorted by index, so "iteme,itemc" with
    // "4,2" gives itemc at 2 and iteme at 4. An unknown name is dropped together with its index.
    // An index that is not a clean number, a differing count or a list of another level's items
    // makes the whole saved list count as absent.
    const Case cases[] = {
        {"itemc,iteme", "2,4", {{"itemc", 2}, {"iteme", 4}}},
        {"iteme,itemc", "4,2", {{"itemc", 2}, {"iteme", 4}}},
        {"itemc,iteme,nosuchitem", "2,4,1", {{"itemc", 2}, {"iteme", 4}}},
        {"itemc,iteme", "2,x", {}},
        {"itemc,iteme", "2", {}},
        {"itemc,iteme", "2,4 ", {}},
        {"itemf,itemg", "0,1", {}},  // another level's list
    };
    for (const Case& c : cases) {
        test::GameplayWorld world;
        world.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
        auto& p = world.Prefs();
        // Fixes the start order, so itema to iteme hold the places 0 to 4 and the expected indexes
        // do not depend on the shuffle.
        p.SetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START, "itema,itemb,itemc,itemd,iteme");
        p.SetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES, c.Names);
        p.SetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_INDEXES, c.Indexes);
        state::GlobalGameData::SetLevel(1);
        ASSERT_TRUE(world.StartLevel(true)) << c.Names << " / " << c.Indexes;
        auto& scene = world.Scene();
        std::vector<std::pair<std::string, int>> got;
        for (auto* item : scene.ActiveItemsInSearch()) got.emplace_back(item->ItemName(), item->SearchIndx());
        if (c.Expected.empty()) {
            EXPECT_EQ(got.size(), 5u) << c.Names << " / " << c.Indexes;
            // A rejected list must leave no trace: no item may have been switched off before the
            // fault in the list was noticed.
            for (auto* item : scene.HiddenItems()) EXPECT_TRUE(item->Owner().ActiveSelf());
        } else {
            EXPECT_EQ(got, c.Expected) << c.Names << " / " << c.Indexes;
            // itema is in the start list but not in the remaining one, so it was found earlier and
            // its object is off.
            EXPECT_FALSE(world.Item("itema")->Owner().ActiveSelf());
            EXPECT_EQ(scene.ActiveItemsAtStart().size(), 5u);
            // The panel still has five slots in start order. Places 0, 1 and 3 are missing from
            // the saved list and so show as found.
            EXPECT_EQ(world.Panel().GetItemsStatus(),
                      (std::vector<std::string>{"found", "found", "itemc", "found", "iteme"}));
        }
    }
}

TEST_F(SceneTest, ANewLevelClearsTheSavedListOfTheLevelBefore) {
    auto& p = mWorld.Prefs();
    for (auto key : {Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES, Store::SAVEDATA_HOG_ACTIVE_ITEM_INDEXES,
                     Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME}) {
        // The same leftover goes into all three keys. Starting without restore must remove them,
        // or a kill early in the level would bring back items of the level before.
        p.SetString(key, "itemf");
    }
    start(1);
    for (auto key : {Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES, Store::SAVEDATA_HOG_ACTIVE_ITEM_INDEXES,
                     Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME}) {
        EXPECT_FALSE(p.HasKey(key)) << key;
    }
    EXPECT_FALSE(p.GetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START).empty());
}

TEST_F(SceneTest, ARestoreWithoutIndexesNumbersTheItemsByTheirFreshPlaces) {
    // No index key is written at all. Unlike a list of the wrong length, this does not reject the
    // saved names.
    mWorld.Prefs().SetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES, "itemb,itemd");
    start(1, test::DefaultScene(), true);
    const auto& items = mWorld.Scene().ActiveItemsInSearch();
    ASSERT_EQ(items.size(), 2u);
    // The actual numbers depend on the shuffle, so the test can only ask that they rise along the
    // list.
    EXPECT_LT(items[0]->SearchIndx(), items[1]->SearchIndx());
}

TEST_F(SceneTest, ATapIsAPressThatTravelsLessThanFifteenPixels) {
    start(1);
    const std::string name = mWorld.Scene().ActiveItemsInSearch()[0]->ItemName();
    const auto at = mWorld.ScreenOf(mWorld.Item(name)->CenteredWorldPos().XY());
    // The limit itself is already a pan: 15 pixels find nothing and leave no item remembered as
    // pressed, while 14 pixels still count as a tap.
    mWorld.Tap(at, {15.0f, 0.0f});
    EXPECT_FALSE(mWorld.Item(name)->IsFounded());
    EXPECT_EQ(HOGameHiddenItem::LastDownClickedItem(), nullptr);
    // The first press panned the view.
    mWorld.Tap(mWorld.ScreenOf(mWorld.Item(name)->CenteredWorldPos().XY()), {14.0f, 0.0f});
    EXPECT_TRUE(mWorld.Item(name)->IsFounded());
}

TEST_F(SceneTest, WrongTapsCountAgainstEveryUnfoundItemAndRankStably) {
    start(1);
    auto& scene = mWorld.Scene();
    const auto first = scene.ActiveItemsInSearch()[0]->ItemName();
    for (int i = 0; i < 3; ++i) tapBackdrop();
    mWorld.TapItem(first);
    for (int i = 0; i < 2; ++i) tapBackdrop();
    // The first three wrong taps count against all five items. The find then freezes the first
    // item at 3, while the other four go on to 3 + 2 = 5.
    const auto ranking = scene.TopWrongItemsList();
    ASSERT_EQ(ranking.size(), 5u);
    EXPECT_EQ(ranking.back().Name, first);
    EXPECT_EQ(ranking.back().WrongCounter, 3);
    for (std::size_t i = 0; i + 1 < ranking.size(); ++i) {
        EXPECT_EQ(ranking[i].WrongCounter, 5);
        // Equal counts keep the order of the search list. The offset of 1 steps over the found
        // item, which still holds place 0 during its animation.
        EXPECT_EQ(ranking[i].Name, scene.ActiveItemsInSearch()[i + 1]->ItemName());  // still listed
    }
}

TEST_F(SceneTest, IgnoredWrongTaps) {
    test::SceneSpec spec = test::DefaultScene();
    // Changes the scene description before start writes it into the bundle.
    spec.Items[0].Closed = true;
    start(1, spec);
    auto& scene = mWorld.Scene();
    tapBackdrop({40.0f, 0.0f});  // the end of a pan
    EXPECT_TRUE(scene.TopWrongItemsList().empty());
    HOGameSceneManager::SetCanInput(false);
    tapBackdrop();
    EXPECT_TRUE(scene.TopWrongItemsList().empty());
    // The input flag is static, so it is turned on again before the next tap is tested.
    HOGameSceneManager::SetCanInput(true);
    mWorld.TapItem("itema");  // closed: a wrong tap that finds nothing
    EXPECT_FALSE(mWorld.Item("itema")->IsFounded());
    // The tap on a closed item counts against all five items, the closed one included.
    EXPECT_EQ(scene.TopWrongItemsList().size(), 5u);
    // This lookup respects letter case, unlike the matching of object names to pools.
    EXPECT_EQ(scene.FindItemContainName("ItemB"), nullptr);
    EXPECT_NE(scene.FindItemContainName("itemb"), nullptr);
}

TEST_F(SceneTest, ABombIndexOutsideTheEligibleItemsFallsBackToARandomOne) {
    // The level row gives a bomb index of 9, far beyond a list of five items. The level must still
    // start and get a bomb, with one line in the log.
    test::GameplayWorld world(R"({"lvl": 1, "scene": "Testroom", "mode": "bomb", "diff": 1, "layout": 1,
                                  "time": 60, "bombindx": 9})");
    world.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
    engine::test::LogCapture log;
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(world.StartLevel());
    ASSERT_NE(world.Scene().BombItem(), nullptr);
    // Place 2 is not open to the bomb, and the random choice has to respect that as well.
    EXPECT_NE(world.Scene().BombItem()->SearchIndx(), 2);
    EXPECT_EQ(log.CountStartingWith("[HOGameSceneManager] bombindx 9"), 1);
}

TEST_F(SceneTest, BombIndexTwoSelectsTheFourthItem) {
    test::GameplayWorld world(R"({"lvl": 1, "scene": "Testroom", "mode": "bomb", "diff": 1, "layout": 1,
                                  "time": 60, "bombindx": 2})");
    world.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(world.StartLevel());
    // The bomb index counts through the eligible places and not through the whole list. With place
    // 2 left out these are 0, 1, 3 and 4, so index 2 lands on place 3, the fourth item.
    EXPECT_EQ(world.Scene().BombItem()->SearchIndx(), 3);
}

TEST_F(SceneTest, ASavedBombThatMatchesNoItemRestartsTheFullCountdown) {
    auto& p = mWorld.Prefs();
    p.SetString(Store::SAVEDATA_HOG_MODNAME, "bomb");
    p.SetString(Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME, "nosuchitem");
    // The 3 saved seconds belonged to a bomb that is not in this scene. They must not pass to the
    // bomb chosen instead, which would then go off almost at once.
    p.SetFloat(Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC, 3.0f);
    start(2, test::DefaultScene(), true);
    EXPECT_NEAR(mWorld.Scene().CloseWordSec(), state::GlobalGameData::BombSecs(), 0.1);
}

// The fresh level picks a bomb and arms it at set-up; only the saved state may say otherwise.
TEST_F(SceneTest, ARestoredBombLevelResumesAsItWasSaved) {
    struct Case {
        const char* Mode;
        const char* Bomb;  // empty: no bomb saved
        const char* WantMode;
        bool WantArmed;
    };
    const Case cases[] = {
        {"bomb", "itemb", "bomb", true},           // goes on from its saved 12.3 s
        {"bomb", "", "bomb", false},               // found before the restart
        {"standart", "itemb", "standart", false},  // a rescue took the bomb away
    };
    for (const Case& c : cases) {
        test::GameplayWorld world;
        world.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
        auto& p = world.Prefs();
        p.SetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START, "itema,itemb,itemc,itemd,iteme");
        p.SetString(Store::SAVEDATA_HOG_MODNAME, c.Mode);
        // A level without a bomb is saved by leaving the key out, so the test does not write an
        // empty name.
        if (*c.Bomb != '\0') p.SetString(Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME, c.Bomb);
        // The seconds are saved in all three cases, so a leftover time alone must not arm a bomb.
        p.SetFloat(Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC, 12.3f);
        state::GlobalGameData::SetLevel(2);
        ASSERT_TRUE(world.StartLevel(true)) << c.Mode << " / " << c.Bomb;
        auto& scene = world.Scene();
        // Read before the second passes, to show whether the clock runs.
        const double fuse = scene.CloseWordSec();
        world.Seconds(1.0);
        EXPECT_EQ(scene.CurModeName(), c.WantMode) << c.Mode << " / " << c.Bomb;
        if (c.WantArmed) {
            ASSERT_NE(scene.BombItem(), nullptr);
            EXPECT_EQ(scene.BombItem()->ItemName(), c.Bomb);
            // 12.3 saved seconds less the one just played. The total stays at the full countdown,
            // so the progress shown goes on from where it was and does not start anew.
            EXPECT_NEAR(scene.CloseWordSec(), 11.3, 0.06);
            EXPECT_EQ(scene.CloseSecTotalDur(), state::GlobalGameData::BombSecs());
        } else {
            // Exact equality, because a bomb that is not armed must not lose even part of a step.
            EXPECT_EQ(scene.CloseWordSec(), fuse) << c.Mode << " / " << c.Bomb;
        }
        if (*c.Bomb == '\0') {
            EXPECT_EQ(scene.BombItem(), nullptr);
        }
    }
}

TEST_F(SceneTest, TheBombFuseStandsStillWhileInputIsOffEvenMidStep) {
    start(2);
    mWorld.Seconds(0.52);  // off the step grid, so input goes off inside a pending step
    Scene::SetCanInput(false);
    const double fuse = mWorld.Scene().CloseWordSec();
    mWorld.Seconds(1.0);
    // The step that was pending when input went off must not be charged later, so the value has to
    // be exactly the same.
    EXPECT_EQ(mWorld.Scene().CloseWordSec(), fuse);
    Scene::SetCanInput(true);
    mWorld.Seconds(0.5);
    EXPECT_LT(mWorld.Scene().CloseWordSec(), fuse);
}

TEST_F(SceneTest, SaveDataWritesTheBombKeysOnlyInABombLevel) {
    start(2);
    mWorld.Scene().SaveData();
    EXPECT_TRUE(mWorld.Prefs().HasKey(Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME));
    // Takes the level out of bomb mode. The next save must then remove the bomb name written by
    // the first one, or a restore would find a bomb in a standart level.
    mWorld.Scene().DeactivateClosedWordsMode();
    mWorld.Scene().SaveData();
    EXPECT_FALSE(mWorld.Prefs().HasKey(Store::SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME));
    EXPECT_EQ(mWorld.Prefs().GetString(Store::SAVEDATA_HOG_MODNAME), "standart");
}

TEST_F(SceneTest, ACompanionGoesWhenItsItemIsFound) {
    test::SceneSpec spec = test::DefaultScene();
    // Links the second item to a patch by name. The patch itself has to be added to the same scene
    // description.
    spec.Items[1].Companion = "patch_b";
    spec.Patches.push_back({"patch_b", {270.0f, 210.0f}});
    start(1, spec);
    ASSERT_NE(mWorld.Item("itemb")->PatchItemGO(), nullptr);
    mWorld.TapItem("itemb");
    // The patch goes right after the tap, without waiting for the item's found animation. Both the
    // item's pointer and the object in the world are checked, so neither may outlast the other.
    EXPECT_EQ(mWorld.Item("itemb")->PatchItemGO(), nullptr);
    EXPECT_EQ(mWorld.World().Find("patch_b"), nullptr);
}

}  // namespace
}  // namespace vellmoor::gameplay
