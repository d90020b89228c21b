/*
 * Plays whole levels through the level controller, from start to finish result, as a player would.
 * A test sets the level number, calls StartLevel, then taps items or the backdrop and moves time
 * on with Step, Seconds or Settle. Buttons are pressed on the fake screens, which also count how
 * often a screen was shown. Outcomes are read from the controller's finish results, the scene, the
 * item panel and GlobalGameData. GlobalGameData and the input flag are static, so values that
 * StartLevel sets, such as the timer, are overridden after it and not before.
 */
#include "src/gameplay/HOGamePlayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "src/ads/AdsManager.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/SceneProgressStore.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/UIManager.h"
#include "tests/src/support/FakeScreens.h"
#include "tests/src/support/GameplayWorld.h"
#include "tests/src/support/ScriptedAdsProvider.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace vellmoor::gameplay {
namespace {

using test::GameplayWorld;

class LevelPlayTest : public ::testing::Test {
protected:
    // The bundle has to be in place before StartLevel looks for it. A test that relaunches the
    // world writes it once more.
    void SetUp() override { mWorld.WriteShipped("testroom", test::SceneBundle(test::DefaultScene())); }

    // Returns a copy of the names in list order. Tests loop over this copy because a tap changes
    // the live list once the found animation is over.
    std::vector<std::string> searchNames() {
        std::vector<std::string> out;
        for (auto* item : mWorld.Scene().ActiveItemsInSearch()) out.push_back(item->ItemName());
        return out;
    }

    HOGameHiddenItem* itemAtIndex(int index) {
        for (auto* item : mWorld.Scene().ActiveItemsInSearch()) {
            if (item->SearchIndx() == index) return item;
        }
        return nullptr;
    }
    // A point of the backdrop that no item covers.
    void tapBackdrop() { mWorld.TapScene({900.0f, 700.0f}); }

    GameplayWorld mWorld;
    // Declared after mWorld, so it is built when the world already exists and destroyed before the
    // world is.
    test::FakeScreens mScreens;
};

// Each find pays 5 points times the multiplier, and the multiplier grows by one with each quick
// find. Five finds in a row pay 5 + 10 + 15 + 20 + 25 = 75.
TEST_F(LevelPlayTest, FindingEveryItemWinsWithComboPoints) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    EXPECT_EQ(mWorld.Scene().ActiveItemsInSearch().size(), 5u);
    EXPECT_TRUE(HOGameSceneManager::CanInput());
    EXPECT_EQ(state::GlobalGameData::Timer(), 60);
    const auto names = searchNames();
    for (const auto& name : names) mWorld.TapItem(name);
    // A found item stays in the search list until its animation is over, so time has to pass
    // before the list can be checked as empty.
    mWorld.Settle();
    ASSERT_EQ(mWorld.FinishResults(), std::vector<int>{static_cast<int>(FinishResults::Success)});
    // Quick finds: x1 .. x5.
    EXPECT_EQ(state::GlobalGameData::StarsScore(), 5 + 10 + 15 + 20 + 25);
    EXPECT_TRUE(mWorld.Scene().ActiveItemsInSearch().empty());
    EXPECT_FALSE(HOGameSceneManager::CanInput());
}

TEST_F(LevelPlayTest, FirstWrongTapIsFreeAndLaterOnesCostThePenalty) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    // Set after StartLevel, which puts the level's own 60 seconds on the timer and would overwrite
    // the 12.
    state::GlobalGameData::SetMissClickTimePenalty(5);
    state::GlobalGameData::SetTimer(12);
    std::vector<int> timers;
    for (int i = 0; i < 4; ++i) {
        tapBackdrop();
        timers.push_back(state::GlobalGameData::Timer());
    }
    // The first tap leaves 12, the next two take 5 each, and the last would give 2 - 5 = -3 but
    // stops at 0. Reaching 0 through a penalty opens the add-time screen at once, with no second
    // of play needed.
    EXPECT_EQ(timers, (std::vector<int>{12, 7, 2, 0}));
    EXPECT_EQ(mScreens.AddTimeShows, 1);
    EXPECT_FALSE(HOGameSceneManager::CanInput());
    EXPECT_EQ(state::GlobalGameData::CurrentGameState(), state::GameStates::Other);
    // Closing the offer declines the rescue, and that is what ends the level. Until then the level
    // is merely held with input off.
    mScreens.PressAddTime(state::AddTimeBtnTypes::CloseBtn);
    EXPECT_EQ(mWorld.FinishResults(), std::vector<int>{static_cast<int>(FinishResults::RestartByTime)});
}

// A rescue resumes the level and runs the hint only once its screen is gone: with no hint to
// give, the hint opens the refill screen, which must not stack on a screen still closing.
TEST_F(LevelPlayTest, ARescueResumesOnceItsScreenIsGone) {
    // The factory is set before the AdsManager component is added, so that the manager gets the
    // scripted provider when it starts. After two steps the provider can be found under the
    // manager's object.
    ads::AdsManager::SetProviderFactory([](engine::GameObject& o) -> ads::IAdsProvider& {
        return o.AddComponent<test::ScriptedAdsProvider>();
    });
    auto& adsObject = mWorld.World().CreateObject("AdsManager");
    adsObject.AddComponent<ads::AdsManager>();
    mWorld.Step(2);
    auto* provider = adsObject.GetComponentInChildren<test::ScriptedAdsProvider>(true);
    ASSERT_NE(provider, nullptr);
    // Keeps a hiding screen open until EndHides is called. This lets the test look at the moment
    // between the watched ad and the end of the hide.
    mScreens.DeferHides = true;
    state::GlobalGameData::SetRewardTimeStandartMode(30);
    // No reward hints in either mode and none in stock, so the hint that follows a rescue has
    // nothing to give and must open the refill screen. That makes its timing visible through
    // RefillShows.
    state::GlobalGameData::SetRewardHintStandartMode(0);
    state::GlobalGameData::SetRewardHintBombMode(0);
    state::GlobalGameData::SetBoosterHintCount(0);

    struct Case {
        int Level;
        bool Bomb;
    };
    // Level 1 is lost by running out of time and level 2 by its bomb. Both rescues must follow the
    // same order, so the checks after the ad are shared.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.Bomb ? "bomb" : "time-out");
        state::GlobalGameData::SetLevel(c.Level);
        ASSERT_TRUE(mWorld.StartLevel());
        if (c.Bomb) {
            mWorld.Seconds(state::GlobalGameData::BombSecs() + 0.5);
            ASSERT_EQ(mScreens.BombShows, 1);
            mScreens.PressBomb(state::BombBtnTypes::AdBtn);
        } else {
            // Shortens the wait: with 1 second left, 1.1 seconds are enough to time out.
            state::GlobalGameData::SetTimer(1);
            mWorld.Seconds(1.1);
            ASSERT_EQ(mScreens.AddTimeShows, 1);
            mScreens.PressAddTime(state::AddTimeBtnTypes::AdsBtn);
        }
        // The ad request stays pending until the test finishes it, so the rescue cannot go ahead
        // before Finish reports the ad as watched.
        ASSERT_NE(provider->Pending, nullptr);
        provider->Finish(ads::AdShowResTypes::Watched);
        mWorld.Step(2);
        // The hide has begun but not ended. The level must still be held here: state Other, input
        // off and no refill screen.
        EXPECT_EQ(mScreens.Hides, 1);
        EXPECT_EQ(state::GlobalGameData::CurrentGameState(), state::GameStates::Other);
        EXPECT_FALSE(HOGameSceneManager::CanInput());
        EXPECT_EQ(mScreens.RefillShows, 0);
        // The reward itself does not wait for the screen. The bomb rescue has already switched the
        // mode to standart, and the time rescue has already put 30 on the timer.
        if (c.Bomb) {
            EXPECT_EQ(mWorld.Scene().CurModeName(), "standart");
        } else {
            EXPECT_EQ(state::GlobalGameData::Timer(), 30);
        }

        // Ending the hide resumes the game and runs the hint in the same call, as no step passes
        // before the checks.
        mScreens.EndHides();
        EXPECT_EQ(state::GlobalGameData::CurrentGameState(), state::GameStates::InGame);
        EXPECT_EQ(mScreens.RefillShows, 1);
        EXPECT_EQ(mScreens.RefillPanel, state::LifeRefillScreenPanelTypes::Hints);
        mScreens.CloseRefill();
        // Input does not have to be back the moment the refill screen closes; the test gives it
        // two steps.
        mWorld.Step(2);
        EXPECT_TRUE(HOGameSceneManager::CanInput());

        // Ends and unloads this level so that the next case starts from nothing. The counters go
        // back to 0 because mScreens serves both cases and the checks expect exactly 1.
        mWorld.Controller().onPauseClick(true);
        mScreens.PressPause(state::StartPauseBtnTypes::Restart);
        mWorld.Controller().UnloadUnUsed();
        mWorld.Step(3);
        mScreens.AddTimeShows = mScreens.BombShows = mScreens.Hides = mScreens.RefillShows = 0;
    }
}

TEST_F(LevelPlayTest, TheTimerRunsDownToATimeOutAndStandsStillWhilePaused) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    // The extra 0.05 seconds carries the clock safely past the tenth whole second, which leaves 60
    // - 10 = 50.
    mWorld.Seconds(10.05);
    EXPECT_EQ(state::GlobalGameData::Timer(), 50);
    mWorld.Controller().onPauseClick(true);
    EXPECT_EQ(mScreens.PauseType, state::StartPauseScreenType::Pause);
    mWorld.Seconds(20.0);
    EXPECT_EQ(state::GlobalGameData::Timer(), 50);
    mScreens.PressPause(state::StartPauseBtnTypes::Play);
    // One second more than the 50 that are left, enough to reach 0 and open the add-time screen.
    mWorld.Seconds(51.0);
    EXPECT_EQ(state::GlobalGameData::Timer(), 0);
    EXPECT_EQ(mScreens.AddTimeShows, 1);
    // About 81 seconds have passed in the world, but the 20 paused ones do not count as play, and
    // the count stops with the time-out: 10 + 50 = 60.
    EXPECT_NEAR(mWorld.Controller().SecsInGame(), 60.0f, 1.0f);
}

// Leaving through the pause screen reports a result of its own, distinct from a level lost by time
// or bomb.
TEST_F(LevelPlayTest, RestartFromPauseEndsTheLevel) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    mWorld.Controller().onPauseClick(true);
    mScreens.PressPause(state::StartPauseBtnTypes::Restart);
    EXPECT_EQ(mWorld.FinishResults(), std::vector<int>{static_cast<int>(FinishResults::RestartByPause)});
}

TEST_F(LevelPlayTest, AWrongTapBreaksTheComboAndCombosDecayWithoutFinds) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    auto names = searchNames();
    mWorld.TapItem(names[0]);
    mWorld.TapItem(names[1]);
    // Two quick finds pay 5 x 1 + 5 x 2 = 15.
    EXPECT_EQ(state::GlobalGameData::StarsScore(), 15);
    tapBackdrop();
    mWorld.TapItem(names[2]);
    // The wrong tap put the multiplier back to 1, so this find adds 5 and not 15. The multiplier
    // then reads 2, since it holds what the next find will pay.
    EXPECT_EQ(state::GlobalGameData::StarsScore(), 20);
    EXPECT_EQ(mWorld.Combo().GetCurrentMultiplier(), 2);
    // Long enough without a find for the multiplier to fall from 2 to 1, so the find below pays 5
    // and brings the score to 25.
    mWorld.Seconds(5.5);
    EXPECT_EQ(mWorld.Combo().GetCurrentMultiplier(), 1);
    mWorld.TapItem(names[3]);
    EXPECT_EQ(state::GlobalGameData::StarsScore(), 25);
}

TEST_F(LevelPlayTest, AFoundItemLeavesTheSceneAfterItsAnimationAndItsSlotCloses) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    const auto name = searchNames()[0];
    auto* slot = mWorld.Panel().GetItemPreview(name);
    ASSERT_NE(slot, nullptr);
    mWorld.TapItem(name);
    EXPECT_EQ(mWorld.Scene().ActiveItemsInSearch().size(), 5u);  // still in its found animation
    // The two counts differ during the animation: the list still holds the found item, while
    // ActiveItemsCnt leaves it out. Code that asks how many items are left to find needs the
    // second.
    EXPECT_EQ(mWorld.Scene().ActiveItemsCnt(), 4);
    mWorld.Seconds(0.6);
    EXPECT_EQ(mWorld.Scene().ActiveItemsInSearch().size(), 4u);
    EXPECT_EQ(slot->Status(), "found");
}

// No bundle was written for the scene of level 6. Loading is tried three times, with one failed
// result logged per round, and then StartLevel returns false.
TEST_F(LevelPlayTest, ASceneThatCannotLoadIsReportedAfterThreeRounds) {
    engine::test::LogCapture log;
    state::GlobalGameData::SetLevel(6);
    EXPECT_FALSE(mWorld.StartLevel());
    EXPECT_EQ(log.CountStartingWith("!!![LoadBundleResult]crimescenes/missingroom : success:False"), 3);
    EXPECT_TRUE(log.Has("Error loading asset bundle: crimescenes/missingroom"));
    EXPECT_TRUE(log.Has("[FAIL LOADING CRIMESCENE]crimescenes/missingroom"));
    EXPECT_TRUE(std::filesystem::is_directory(mWorld.DataFolder() / "vellmoor_corvand_dlc" / "bundles"));
}

TEST_F(LevelPlayTest, ASceneNameThatIsNotPlainNeverReachesAPath) {
    engine::test::LogCapture log;
    state::GlobalGameData::SetLevel(5);
    EXPECT_FALSE(mWorld.StartLevel());
    // The name is refused before any bundle work starts, so no bundle line is logged. The refusal
    // comes once, without the three rounds that a missing bundle gets.
    EXPECT_EQ(log.CountStartingWith("[Bundle"), 0);
    EXPECT_EQ(log.CountStartingWith("[SourceLoader] refused bundle name"), 1);
}

TEST_F(LevelPlayTest, TheBombExplodesAfterItsCountdownOfRealTimeWithInputOn) {
    state::GlobalGameData::SetLevel(2);
    ASSERT_TRUE(mWorld.StartLevel());
    auto& scene = mWorld.Scene();
    ASSERT_NE(scene.BombItem(), nullptr);
    // One place in the list is kept free of the bomb, and the bomb must not have landed there.
    EXPECT_NE(scene.BombItem()->SearchIndx(), HOGameSceneManager::NO_BOMB_SEARCH_INDEX);
    const double total = state::GlobalGameData::BombSecs();
    auto* slot = mWorld.Panel().GetItemPreview(scene.BombItem()->ItemName());
    ASSERT_NE(slot, nullptr);
    // After half of the countdown the slot shows a progress of about 0.5. The tolerance leaves
    // room for the step size.
    mWorld.Seconds(total / 2);
    EXPECT_TRUE(slot->IsBomb());
    EXPECT_NEAR(slot->BombProgressValue(), 0.5, 0.02);
    mWorld.Controller().onPauseClick(true);
    mWorld.Seconds(0.1);  // a step already under way still counts
    const double frozen = scene.CloseWordSec();
    mWorld.Seconds(total);
    // Compared with equality and not with a tolerance: a pause as long as the whole countdown must
    // take nothing from it.
    EXPECT_DOUBLE_EQ(scene.CloseWordSec(), frozen);
    EXPECT_EQ(mScreens.BombShows, 0);
    mScreens.PressPause(state::StartPauseBtnTypes::Play);
    // Half of the countdown, or slightly less, is left after the pause. The added 0.2 seconds make
    // sure that it runs out.
    mWorld.Seconds(total / 2 + 0.2);
    EXPECT_EQ(mScreens.BombShows, 1);
    EXPECT_FALSE(slot->IsBomb());
    // Closing the bomb offer gives up the rescue, and the result names the bomb as the cause.
    mScreens.PressBomb(state::BombBtnTypes::CloseBtn);
    EXPECT_EQ(mWorld.FinishResults(), std::vector<int>{static_cast<int>(FinishResults::RestartByBomb)});
}

TEST_F(LevelPlayTest, FindingTheBombItemDefusesItWhenItLeavesTheScene) {
    state::GlobalGameData::SetLevel(2);
    ASSERT_TRUE(mWorld.StartLevel());
    auto& scene = mWorld.Scene();
    mWorld.TapItem(scene.BombItem()->ItemName());
    EXPECT_NE(scene.BombItem(), nullptr);  // still the bomb during its found animation
    // Once the animation is over the item leaves the list and the scene has no bomb any more.
    // Waiting a full countdown after that proves that the clock was disarmed and not just hidden.
    mWorld.Seconds(0.6);
    EXPECT_EQ(scene.BombItem(), nullptr);
    mWorld.Seconds(state::GlobalGameData::BombSecs());
    EXPECT_EQ(mScreens.BombShows, 0);
}

TEST_F(LevelPlayTest, ABombLevelResumesAfterFocusLossAndAKill) {
    state::GlobalGameData::SetLevel(2);
    ASSERT_TRUE(mWorld.StartLevel());
    // The bomb's name, the found name and the start list are kept as copies, because the relaunch
    // replaces the scene they come from.
    std::string bomb = mWorld.Scene().BombItem()->ItemName();
    std::string found;
    // Takes an item other than the bomb, since finding the bomb would leave no countdown to
    // resume.
    for (const auto& name : searchNames()) {
        if (name != bomb) {
            found = name;
            break;
        }
    }
    mWorld.TapItem(found);
    // Lets the found item leave the list and the countdown run for a while, so that both differ
    // from a fresh level.
    mWorld.Seconds(3.0);
    const double left = mWorld.Scene().CloseWordSec();
    const auto atStart = mWorld.Scene().ItemNamesAtStart();
    // Focus loss is the last event before the relaunch, so what was saved by then is all that the
    // resumed level can build on.
    mWorld.World().SetApplicationFocus(false);
    mWorld.Relaunch();
    mWorld.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
    test::FakeScreens screens;
    ASSERT_TRUE(mWorld.StartLevel(true));
    // Fetched again, as a reference taken before the relaunch would point to a scene that is gone.
    auto& scene = mWorld.Scene();
    ASSERT_NE(scene.BombItem(), nullptr);
    EXPECT_EQ(scene.BombItem()->ItemName(), bomb);
    EXPECT_NEAR(scene.CloseWordSec(), left, 0.06);
    EXPECT_EQ(scene.ActiveItemsInSearch().size(), 4u);
    EXPECT_EQ(scene.ItemNamesAtStart(), atStart);
    // The found item is no longer searchable, yet the panel keeps its slot, marked as found. The
    // panel is thus built from the start list and not from the four items left.
    EXPECT_EQ(scene.FindItemContainName(found), nullptr);
    EXPECT_EQ(mWorld.Panel().GetItemPreview(found)->Status(), "found");
}

// Each save is what a kill right after it would leave: a level in progress must never come
// back with the list of another level.
TEST_F(LevelPlayTest, EverySaveOfALevelInProgressHoldsItsOwnList) {
    using Store = SceneProgressStore;
    std::vector<std::string> strays;
    // Runs at each save and compares two saved lists: a name that is still to be found must also
    // be in the start list. With itemf and itemg as the start list, a leftover itema would be a
    // stray. Saves outside a running level are skipped. The listener is set before the first
    // StartLevel so that saves made during loading are seen too.
    mWorld.Prefs().SetSaveListener([&strays](const engine::MemoryPrefs& p) {
        if (p.GetInt(state::GlobalGameData::SAVEDATA_GAME_STATE, 1) != static_cast<int>(state::GameStates::InGame)) return;
        std::set<std::string> atStart;
        std::istringstream starting(p.GetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START));
        for (std::string name; std::getline(starting, name, ',');) atStart.insert(name);
        std::istringstream names(p.GetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES));
        for (std::string name; std::getline(names, name, ',');) {
            if (atStart.count(name) == 0) strays.push_back(name);
        }
    });
    for (int level : {1, 4}) {  // two pools without an item in common
        state::GlobalGameData::SetLevel(level);
        ASSERT_TRUE(mWorld.StartLevel());
        // Finding an item makes the remaining list differ from the start list, so the saves hold
        // more than the untouched set.
        mWorld.TapItem(searchNames().front());
        mWorld.Seconds(1.0);
        mWorld.World().SetApplicationFocus(false);
        mWorld.World().SetApplicationFocus(true);
        mWorld.Step(2);
    }
    // The message is evaluated when the check fails, and then strays has a first element.
    EXPECT_TRUE(strays.empty()) << strays.front();
    // Guards against an empty pass: without saved names the listener would have had nothing to
    // compare.
    EXPECT_FALSE(mWorld.Prefs().GetString(Store::SAVEDATA_HOG_ACTIVE_ITEM_NAMES).empty());
}

// The refill screen pauses the game while it is open. Closing it gives back play and input within
// two steps, and the click does not count as a used hint.
TEST_F(LevelPlayTest, WithoutHintsTheHintOpensTheRefillScreenAndRevealsNothing) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    state::GlobalGameData::SetBoosterHintCount(0);
    mWorld.Controller().onHintClick();
    EXPECT_EQ(mScreens.RefillShows, 1);
    EXPECT_EQ(mScreens.RefillPanel, state::LifeRefillScreenPanelTypes::Hints);
    EXPECT_TRUE(state::GlobalGameData::Pause());
    mScreens.CloseRefill();
    mWorld.Step(2);
    EXPECT_FALSE(state::GlobalGameData::Pause());
    EXPECT_TRUE(HOGameSceneManager::CanInput());
    EXPECT_EQ(mWorld.Controller().HintUsed(), 0);
}

TEST_F(LevelPlayTest, AHintShakesTheTutorialTargetInPlaceAndRestoresIt) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    state::GlobalGameData::SetBoosterHintCount(2);
    const auto name = searchNames()[3];
    auto* item = mWorld.Item(name);
    const auto before = item->LocalPos();
    // Names the item the hint has to pick, so the test knows which one to watch.
    mWorld.Controller().TutorialSetTutorHintItemName(name);
    mWorld.Controller().onHintClick();
    EXPECT_EQ(state::GlobalGameData::BoosterHintCount(), 1);
    // The click takes a hint from the stock and moves the item to Z 10 at once. After the shake
    // the whole position must equal the one read before, so an item left at that depth or slightly
    // shifted fails the test.
    EXPECT_EQ(item->LocalPos().Z, 10.0f);
    mWorld.Seconds(3.2);
    EXPECT_EQ(item->LocalPos(), before);
    EXPECT_EQ(mWorld.Controller().HintUsed(), 1);
}

}  // namespace
}  // namespace vellmoor::gameplay

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace vellmoor::gameplay {
namespace {

// The fixture is visible here because unnamed namespaces in one source file are the same
// namespace. The slot carries a silhouette material while its item is sought and none once it is
// found, which gives the picture its own colours back.
TEST_F(LevelPlayTest, SilhouetteLevelsListTheirSetAsSilhouettesAndFinishInFullColour) {
    state::GlobalGameData::SetLevel(3);
    ASSERT_TRUE(mWorld.StartLevel());
    ASSERT_EQ(searchNames(), std::vector<std::string>{"items"});
    EXPECT_EQ(mWorld.Scene().BombItem(), nullptr);
    auto* slot = mWorld.Panel().GetItemPreview("items");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->Img()->GetMaterial(), nullptr);
    EXPECT_EQ(slot->Img()->GetMaterial()->GetShading(), engine::Material::Shading::Silhouette);
    mWorld.TapItem("items");
    mWorld.Settle();
    EXPECT_EQ(mWorld.FinishResults(), std::vector<int>{static_cast<int>(FinishResults::Success)});
    EXPECT_EQ(slot->Img()->GetMaterial(), nullptr);
}

}  // namespace
}  // namespace vellmoor::gameplay

namespace vellmoor::gameplay {
namespace {

TEST_F(LevelPlayTest, ARestartDuringAFoundAnimationUnloadsCleanlyAndTheNextLevelStartsFresh) {
    state::GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    mWorld.TapItem(searchNames()[0]);
    mWorld.Controller().onPauseClick(true);
    mScreens.PressPause(state::StartPauseBtnTypes::Restart);
    // Unloading takes time, so the returned handle is kept and checked after a second has passed.
    // That second also covers what was left of the found animation, which must not touch a scene
    // that is gone.
    const auto unloaded = mWorld.Controller().UnloadUnUsed();
    mWorld.Seconds(1.0);
    EXPECT_TRUE(unloaded.Ready());
    EXPECT_EQ(HOGameSceneManager::Instance(), nullptr);
    // The second start must not inherit the find made before the restart: five items in the list,
    // a found count of 0 and no slot marked as found.
    ASSERT_TRUE(mWorld.StartLevel());
    EXPECT_EQ(mWorld.Scene().ActiveItemsInSearch().size(), 5u);
    EXPECT_EQ(mWorld.Controller().FoundItemsCnt(), 0);
    EXPECT_EQ(mWorld.Panel().GetItemsStatus().size(), 5u);
    for (const auto& status : mWorld.Panel().GetItemsStatus()) EXPECT_NE(status, "found");
}

}  // namespace
}  // namespace vellmoor::gameplay
