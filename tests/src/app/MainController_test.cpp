/*
 * Runs the game's main loop with its three partners scripted: the level play, the life-loss flow
 * and the finish screen. A test calls launch, which builds the canvas and the controller, and then
 * steps time until the controller has asked the level play to start. That round stays open until
 * finish reports a result, and the controller's reaction is read from the calls the scripts
 * recorded, the saved level, the start screen, the events and the log. The order is fixed: launch
 * first, a result only while a round is open, and pressPlay where the loop waits at the start
 * screen.
 */
#include "src/app/MainController.h"

#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/GamePrestartScreen.h"
#include "src/ui/ScreensLayout.h"
#include "src/ui/StartPauseScreen.h"
#include "src/ui/UIManager.h"
#include "tests/src/support/StateTestWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellmoor::app {
namespace {

using gameplay::FinishResults;

// A level play that sets up at once and finishes when the test says.
class ScriptedLevelPlay final : public MainController::ILevelPlay {
public:
    std::vector<bool> Inits;  // needRestore of every Init
    int Starts = 0;
    // Holds a value exactly while a round is open. The finish helper takes it out before
    // reporting, so an empty one means that no level is being played.
    std::optional<engine::Completer<gameplay::FinishResults>> Finish;

    // The reset is written out because members are destroyed after the destructor's body, when the
    // local guard is already gone. Dropping the open round has to happen while the guard lives.
    ~ScriptedLevelPlay() override {
        // A round still being played when the test ends is called off.
        const engine::CompletionFaults::Teardown calledOff;
        Finish.reset();
    }

    engine::Completion<> UnloadUnUsed() override { return engine::Completion<>::Done(); }
    engine::Completion<bool> Init(bool needRestore) override {
        Inits.push_back(needRestore);
        return engine::Completion<bool>::Done(true);
    }
    // Returns without a result, so the controller waits in the round for as long as the test
    // likes.
    engine::Completion<gameplay::FinishResults> StartGame() override {
        ++Starts;
        return Finish.emplace().GetCompletion();
    }
};

// Answers at once with whatever Answer holds at that moment, so a test sets it before it reports
// the failed round. Requests keeps the kinds asked for in order; an empty list shows that the flow
// was skipped.
class ScriptedLifeLose final : public state::ILifeLoseOnFailManager {
public:
    std::vector<state::LifeLoseOnFailManagerRequestTypes> Requests;
    state::LifeLoseOnFailManagerResultTypes Answer =
        state::LifeLoseOnFailManagerResultTypes::RestartLevel;
    engine::Completion<state::LifeLoseOnFailManagerResultTypes> StartLifeLose(
        state::LifeLoseOnFailManagerRequestTypes reqType) override {
        Requests.push_back(reqType);
        return engine::Completion<state::LifeLoseOnFailManagerResultTypes>::Done(Answer);
    }
};

// A finish screen left at once, or with Hold only when the test calls Leave.
class ScriptedFinishScreen final : public ui::UIManager::IFinishScreen {
public:
    int Shows = 0;
    bool Hold = false;

    // As in the level play above, an open screen is dropped while the guard is still alive.
    ~ScriptedFinishScreen() override {
        const engine::CompletionFaults::Teardown calledOff;
        mOpen.reset();
    }

    // True from a held Show until Leave; a screen left at once never counts as active.
    bool IsActive() const override { return mOpen.has_value(); }
    engine::Completion<state::FinishBtnTypes> Show(std::function<void()>,
                                                   std::function<void()>) override {
        ++Shows;
        if (!Hold)
            return engine::Completion<state::FinishBtnTypes>::Done(state::FinishBtnTypes::NoThanks);
        return mOpen.emplace().GetCompletion();
    }
    // Requires a held Show, since the value is dereferenced. It is taken out before the report, so
    // the screen already reads as closed when the controller reacts, and a new Show made during
    // the report is not wiped.
    void Leave() { std::exchange(mOpen, std::nullopt)->Report(state::FinishBtnTypes::NoThanks); }

private:
    std::optional<engine::Completer<state::FinishBtnTypes>> mOpen;
};

class MainControllerTest : public ::testing::Test {
protected:
    void launch() {
        engine::World& world = mWorld.World();
        // Comes before anything is built, so that events sent during the start are recorded too.
        mWorld.CaptureEvents();
        {
            // The level play and the life-loss script are attached inside this block, so they are
            // in place when the batch closes.
            engine::ConstructionBatch batch(world);
            ui::ScreensLayout::BuildMainCanvas(world);
            // The scripted finish screen stands in for the one the layout registers.
            ui::UIManager::RegisterFinishScreen(&mFinish);
            mController = &world.CreateObject("MainController").AddComponent<MainController>();
            mController->gamePlayController = &mLevel;
            mController->SetupDI(&mLifeLose);
        }
    }
    // Adding 0.5 turns the cut to a whole number into rounding: a quotient of 89.9999 gives 90
    // frames, not 89.
    void seconds(double s) { mWorld.Step(static_cast<int>(s / test::StateTestWorld::FRAME + 0.5)); }
    // Plays the round now running to its result, then lets the loop move on.
    void finish(gameplay::FinishResults result) {
        ASSERT_TRUE(mLevel.Finish) << "no level is being played";
        // Emptied first, because the controller may start the next round while the report runs,
        // and that round puts its own completer here.
        std::exchange(mLevel.Finish, std::nullopt)->Report(result);
        seconds(2.0);
    }
    bool startScreenShown() { return ui::StartPauseScreen::IsShowing(); }
    bool playable() { return ui::StartPauseScreen::Instance()->startContinueBtn->Interactable(); }
    // Waits for the start screen to become usable and presses Play.
    void pressPlay() {
        // At most 300 frames. The shown check stands before the playable one, which dereferences
        // the screen's instance.
        for (int i = 0; i < 300 && !(startScreenShown() && playable()); ++i) mWorld.Step();
        ASSERT_TRUE(startScreenShown());
        ui::StartPauseScreen::Instance()->startContinueBtn->OnClickEvent.Invoke();
        seconds(1.5);
    }
    int count(const std::string& event) {
        const auto texts = mWorld.EventTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), event));
    }

    // Declared first and so destroyed last: the scripts drop their open rounds while the world
    // still exists.
    test::StateTestWorld mWorld;
    ScriptedLevelPlay mLevel;
    ScriptedLifeLose mLifeLose;
    ScriptedFinishScreen mFinish;
    MainController* mController = nullptr;
};

TEST_F(MainControllerTest, AFirstStartPlaysLevelOneWithoutTheStartScreen) {
    engine::test::LogCapture log;
    launch();
    seconds(1.0);
    // The two readings put the first start between 1.0 and 1.5 seconds after launch.
    EXPECT_EQ(mLevel.Starts, 0) << "the pre-start progress runs for a second first";
    seconds(0.5);
    EXPECT_EQ(mLevel.Inits, std::vector<bool>{false});
    EXPECT_EQ(mLevel.Starts, 1);
    EXPECT_FALSE(startScreenShown());
    EXPECT_EQ(state::GlobalGameData::Level(), 1);
    EXPECT_EQ(mWorld.Prefs().GetInt(MainController::SAVEDATA_GAMEPLAY_SHOWED, 0), 1);
    EXPECT_EQ(count("game_start_level"), 1);
    EXPECT_EQ(count("level_start"), 1);
    EXPECT_EQ(count("game_started"), 1);
    EXPECT_EQ(log.CountStartingWith("new Session!!! SessionCounts:"), 1) << "the process start is a session";
}

TEST_F(MainControllerTest, TheFirstLevelStartsAsSoonAsTheProgressTheFadeAndTheCurtainHaveRun) {
    engine::World& world = mWorld.World();
    // Launching is the scene's own loader here, so the whole way from the pre-start screen is
    // timed, not the controller alone.
    world.RegisterScene(std::string(ui::GamePrestartScreen::GAME_SCENE), [this](engine::World&) { launch(); });
    ui::ScreensLayout::BuildPrestartScreen(world);
    // The progress (1 s), the pre-start screen's fade (0.5 s) and the curtain opening (0.3 s)
    // follow one another; the loading of the scene and the state take a few frames of their own.
    constexpr double WAITS = MainController::FAKE_PROGRESS_SECS + 0.5 + 0.3;
    constexpr int OWN_FRAMES = 3;
    int frames = 0;
    while (mLevel.Starts == 0 && frames < 600) {
        mWorld.Step();
        ++frames;
    }
    ASSERT_EQ(mLevel.Starts, 1);
    EXPECT_GE(frames * test::StateTestWorld::FRAME, WAITS - 1e-3);
    // The waits come to 1.8 seconds. At 60 frames a second, for example, that is 108 frames, and
    // the start may come at the 111th at the latest.
    EXPECT_LE(frames, static_cast<int>(WAITS / test::StateTestWorld::FRAME + 0.5) + OWN_FRAMES);
    EXPECT_EQ(ui::GamePrestartScreen::Instance(), nullptr);
}

TEST_F(MainControllerTest, ALevelInProgressIsResumedBehindTheStartScreen) {
    // The saved state is written before launch, because the controller decides on it while
    // starting.
    mWorld.Prefs().SetInt(state::GlobalGameData::SAVEDATA_GAME_STATE, static_cast<int>(state::GameStates::InGame));
    mWorld.Prefs().SetInt(state::GlobalGameData::SAVEDATA_LEVEL, 1);
    launch();
    pressPlay();
    EXPECT_EQ(mLevel.Inits, std::vector<bool>{true});
    EXPECT_EQ(count("game_start_level"), 0);
    // A resumed level reports its start but not a new game level, which tells it apart from a
    // first start.
    EXPECT_EQ(count("level_start"), 1);
}

TEST_F(MainControllerTest, RestartsFailuresAndSkipsFollowTheirBranches) {
    launch();
    seconds(1.5);
    // A restart from the pause screen: no life-loss flow, same level, no start screen.
    finish(gameplay::FinishResults::RestartByPause);
    EXPECT_TRUE(mLifeLose.Requests.empty());
    EXPECT_FALSE(startScreenShown());
    EXPECT_EQ(mLevel.Starts, 2);
    EXPECT_EQ(state::GlobalGameData::Level(), 1);
    EXPECT_EQ(count("game_fail_level"), 1);

    // A time-out not rescued, and the player goes back: the start screen of the same level.
    mLifeLose.Answer = state::LifeLoseOnFailManagerResultTypes::BackToStartScreen;
    finish(gameplay::FinishResults::RestartByTime);
    EXPECT_EQ(mLifeLose.Requests, std::vector{state::LifeLoseOnFailManagerRequestTypes::AddTime});
    // Still two rounds: after going back to the start screen, the third waits for Play.
    EXPECT_EQ(mLevel.Starts, 2);
    pressPlay();
    EXPECT_EQ(mLevel.Starts, 3);
    EXPECT_EQ(state::GlobalGameData::Level(), 1);

    // Next: neither the finish screen nor the start screen.
    finish(gameplay::FinishResults::Next);
    EXPECT_EQ(mFinish.Shows, 0);
    EXPECT_FALSE(startScreenShown());
    EXPECT_EQ(state::GlobalGameData::Level(), 2);
    EXPECT_EQ(mLevel.Starts, 4);

    // Results the level play handles itself: the next round at once, same level.
    finish(gameplay::FinishResults::FailTime);
    EXPECT_EQ(mLevel.Starts, 5);
    EXPECT_EQ(state::GlobalGameData::Level(), 2);
}

TEST_F(MainControllerTest, AWinPaysThroughTheFinishScreenAndOpensTheStartScreenOfTheNextLevel) {
    launch();
    seconds(1.5);
    finish(gameplay::FinishResults::Success);
    EXPECT_EQ(mFinish.Shows, 1);
    EXPECT_EQ(state::GlobalGameData::Level(), 2);
    EXPECT_EQ(mWorld.Prefs().GetInt(state::GlobalGameData::SAVEDATA_LEVEL, 0), 2) << "saved before the finish screen";
    EXPECT_TRUE(startScreenShown());
    EXPECT_EQ(count("game_complete_level"), 1);
}

TEST_F(MainControllerTest, AWinMovesOnOnlyWhenTheFinishScreenIsLeftAndNeedsNoRateScreen) {
    engine::test::LogCapture log;
    mFinish.Hold = true;
    launch();
    // Done after launch, so that nothing registered while the canvas is built can take the place
    // of the null.
    ui::UIManager::RegisterRateGameScreen(nullptr);
    seconds(1.5);
    // Puts the player on the level whose win asks for the rate prompt, so the absent screen really
    // is met.
    state::GlobalGameData::SetLevel(state::GlobalGameData::RatePopupShowLevel());
    const int level = state::GlobalGameData::Level();
    finish(FinishResults::Success);
    EXPECT_TRUE(log.Has("[MainController] no rate-game screen"));
    EXPECT_EQ(mFinish.Shows, 1) << "a prompt without its screen does not hold the win";
    seconds(5.0);
    EXPECT_EQ(state::GlobalGameData::Level(), level);
    EXPECT_FALSE(startScreenShown());
    mFinish.Leave();
    seconds(2.0);
    EXPECT_EQ(state::GlobalGameData::Level(), level + 1);
    EXPECT_TRUE(startScreenShown());
    // The start screen of the next level is open, but its round begins only with Play.
    EXPECT_EQ(mLevel.Starts, 1);
}

TEST_F(MainControllerTest, TheRatePromptComesOncePerSession) {
    engine::test::LogCapture log;
    launch();
    seconds(1.5);
    const int rateLevel = state::GlobalGameData::RatePopupShowLevel();
    ASSERT_GT(rateLevel, 1);
    auto prompts = [&log] { return log.CountStartingWith("[MainController] rate prompt requested"); };
    for (int level = 1; level < rateLevel + 4; ++level) {
        finish(gameplay::FinishResults::Success);
        // With a rate level of 3, for example, wins 1 and 2 give no prompt, win 3 gives one, and
        // the wins up to 6 add none. The check above that it exceeds 1 makes sure the case without
        // a prompt occurs.
        EXPECT_EQ(prompts(), level >= rateLevel ? 1 : 0) << "after winning level " << level;
        pressPlay();
    }
    // Thirty minutes away make a new session, which may prompt once more (after four wins).
    mWorld.World().SetApplicationFocus(false);
    mWorld.Clock().Advance(engine::TimeSpan::FromMinutes(31));
    mWorld.World().SetApplicationFocus(true);
    // The return after the long absence clears the count of wins, so the four below are counted
    // from zero.
    EXPECT_EQ(mController->WinCntForRateGameShow(), 0);
    for (int i = 0; i < 4; ++i) {
        finish(gameplay::FinishResults::Success);
        pressPlay();
    }
    EXPECT_EQ(prompts(), 2);
}

TEST_F(MainControllerTest, FourWinsPromptWhenTheConfiguredLevelIsNotReached) {
    engine::test::LogCapture log;
    mWorld.Prefs().SetInt(state::GlobalGameData::SAVEDATA_GAME_STATE,
                          static_cast<int>(state::GameStates::Other));
    // Wins are counted from level 20 on: 20, 21 and 22 bring nothing, and the fourth, on 23,
    // brings the prompt.
    mWorld.Prefs().SetInt(state::GlobalGameData::SAVEDATA_LEVEL, 20);
    launch();
    pressPlay();
    for (int i = 1; i <= 4; ++i) {
        finish(gameplay::FinishResults::Success);
        EXPECT_EQ(log.CountStartingWith("[MainController] rate prompt requested"), i == 4 ? 1 : 0) << "win " << i;
        pressPlay();
    }
}

TEST_F(MainControllerTest, AShortAbsenceIsTheSameSession) {
    launch();
    seconds(1.5);
    const int sessions = state::GlobalGameData::SessionsCount();
    mWorld.World().SetApplicationFocus(false);
    EXPECT_EQ(count("session"), 0) << "sent at the next dispatch";
    mWorld.Step();
    EXPECT_EQ(count("session"), 1);
    mWorld.Clock().Advance(engine::TimeSpan::FromMinutes(10));
    mWorld.World().SetApplicationFocus(true);
    EXPECT_EQ(state::GlobalGameData::SessionsCount(), sessions);
    mWorld.World().SetApplicationFocus(false);
    // No frame runs between losing and regaining focus, so the absence is exactly 30 minutes, and
    // that already makes a new session.
    mWorld.Clock().Advance(engine::TimeSpan::FromMinutes(30));
    mWorld.World().SetApplicationFocus(true);
    EXPECT_EQ(state::GlobalGameData::SessionsCount(), sessions + 1);
}

}  // namespace
}  // namespace vellmoor::app
