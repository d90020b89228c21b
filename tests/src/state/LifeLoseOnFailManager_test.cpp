/*
 * Drives LifeLoseOnFailManager through a failed level with screens that finish showing or hiding
 * only when the test reports it. A run goes in a fixed order: start opens the lose screen,
 * showDone lets the life be taken, press hands in a button, and hidden ends the hide, after which
 * the result arrives in results. Lives are kept in the static GlobalGameData, so the tests read
 * them there, while the screens' log shows which calls were made and in what order.
 */
#include "src/state/LifeLoseOnFailManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/StateTestWorld.h"

namespace vellmoor::state {
namespace {

using G = GlobalGameData;
using Btn = LifeLoseScreenBtnTypes;
using Result = LifeLoseOnFailManagerResultTypes;

// Screens that answer only when the test says so, logging every call with the lives at that
// moment.
class ScriptedScreens final : public LifeLoseOnFailManager::IScreens {
public:
    using Pending = std::optional<engine::Completer<>>;

    // The guard comes before the resets so that it is in force while they run. A completer dropped
    // without a report otherwise raises a NeverReported fault, as the refused run in the last test
    // does.
    ~ScriptedScreens() override {
        // A screen still open when the test ends goes with it.
        const engine::CompletionFaults::Teardown calledOff;
        ShowDone.reset();
        Hidden.reset();
        RefillHidden.reset();
    }

    // The returned completion stays open until the test reports ShowDone, and the click handler is
    // kept for press. The log entry records the lives at the call, which proves that none was
    // taken before the screen came up.
    engine::Completion<> LifeLoseScreenShow(std::function<void(Btn)> onBtnClick) override {
        Log.push_back("lose show lives=" + std::to_string(G::LifeCount()));
        Click = std::move(onBtnClick);
        return ShowDone.emplace().GetCompletion();
    }
    engine::Completion<> LifeLoseScreenHide() override {
        Log.push_back("lose hide");
        return Hidden.emplace().GetCompletion();
    }
    engine::Completion<> LifeRefillScreenShow(LifeRefillScreenPanelTypes panel,
                                              std::function<void(LifeRefillScreenStates)>,
                                              bool showByHint) override {
        Log.push_back("refill show panel=" + std::to_string(static_cast<int>(panel)) +
                      " byHint=" + std::to_string(showByHint));
        return RefillHidden.emplace().GetCompletion();
    }
    // Empties the slot before reporting, so a screen opened again in response finds it free. The
    // slot must hold a completer: calling this for a screen that is not open dereferences an empty
    // optional.
    static void Report(Pending& pending) { std::exchange(pending, std::nullopt)->Report(); }

    std::vector<std::string> Log;
    Pending ShowDone, Hidden, RefillHidden;
    std::function<void(Btn)> Click;
};

class LifeLoseOnFailManagerTest : public ::testing::Test {
protected:
    LifeLoseOnFailManagerTest()
        : manager(w.World().CreateObject("LifeLose").AddComponent<LifeLoseOnFailManager>()) {
        manager.Screens = &screens;
        G::SetLifeCountMax(3);
        G::SetNextLifeAddSecsValue(60);
    }
    // Returns with the run waiting for the lose screen to finish showing; the result is added to
    // results much later, once the hide has been reported.
    void start(int lives) {
        G::SetLifeCount(lives);
        manager.StartLifeLose(LifeLoseOnFailManagerRequestTypes::AddTime).Then([this](Result r) {
            results.push_back(r);
        });
        w.Step();
    }
    void showDone() {
        ScriptedScreens::Report(screens.ShowDone);
        w.Step(2);
    }
    // Needs a lose screen shown earlier, since calling an empty std::function throws. The two
    // frames let the manager act on the press before the test looks.
    void press(Btn b) {
        screens.Click(b);
        w.Step(2);
    }
    void hidden() {
        ScriptedScreens::Report(screens.Hidden);
        w.Step(2);
    }

    // Declared before manager, which the constructor initialises from it; members are set up in
    // the order of declaration.
    test::StateTestWorld w;
    ScriptedScreens screens;
    LifeLoseOnFailManager& manager;
    std::vector<Result> results;
};

TEST_F(LifeLoseOnFailManagerTest,
       TheLifeIsTakenOnlyOnceTheScreenIsUpAndAFullStockStartsTheCountdown) {
    start(3);
    w.Step(10);
    EXPECT_EQ(G::LifeCount(), 3) << "still showing";
    showDone();
    EXPECT_EQ(G::LifeCount(), 2);
    // Three lives was the cap, so going down to two starts a full wait of 60 seconds. The
    // tolerance covers the frames stepped since then.
    EXPECT_NEAR(G::NextLifeCountSecs(), 60.0, 0.5);

    press(Btn::Replay);
    ASSERT_EQ(screens.Log.back(), "lose hide");
    EXPECT_TRUE(results.empty()) << "reported only after the screen has closed";
    hidden();
    EXPECT_EQ(results, std::vector<Result>{Result::RestartLevel});
    EXPECT_EQ(screens.Log, (std::vector<std::string>{"lose show lives=3", "lose hide"}));
}

TEST_F(LifeLoseOnFailManagerTest, ReplayWithoutLivesOpensTheRefillScreenAndWaitsForAnotherChoice) {
    start(1);
    showDone();
    EXPECT_EQ(G::LifeCount(), 0);

    press(Btn::Replay);
    EXPECT_EQ(screens.Log.back(), "refill show panel=1 byHint=0");
    ScriptedScreens::Report(screens.RefillHidden);  // closed without buying
    w.Step(2);
    // The refill screen does not touch Click, so this press reaches the handler of the lose
    // screen, which has stayed open underneath.
    press(Btn::Replay);
    EXPECT_EQ(screens.Log.back(), "refill show panel=1 byHint=0")
        << "still no life: the refill screen again";
    G::IncreaseLifeCount(3);  // bought in the refill screen
    ScriptedScreens::Report(screens.RefillHidden);
    w.Step(2);
    // Buying lives and closing the refill screen decides nothing by itself; the run goes on
    // waiting for a button.
    EXPECT_TRUE(results.empty());

    press(Btn::Replay);
    hidden();
    EXPECT_EQ(results, std::vector<Result>{Result::RestartLevel});
    // Still the three lives bought: the one for this failure was taken when the screen came up,
    // and the replay costs no more.
    EXPECT_EQ(G::LifeCount(), 3);
}

TEST_F(LifeLoseOnFailManagerTest, CloseLeavesForTheStartScreenAndLaterPressesAreNotReported) {
    start(1);
    showDone();
    press(static_cast<Btn>(7));  // not a button of the screen: ignored
    EXPECT_EQ(screens.Log.size(), 1u);
    press(Btn::Replay);
    ScriptedScreens::Report(screens.RefillHidden);
    w.Step(2);
    press(Btn::Close);
    // Calls the handler directly instead of through press, so no frame passes between this click
    // and the end of the hide.
    screens.Click(Btn::Replay);  // a press during the hide animation
    hidden();
    w.Step(5);
    EXPECT_EQ(results, std::vector<Result>{Result::BackToStartScreen});
    EXPECT_EQ(G::LifeCount(), 0) << "never below zero, taken once";
}

TEST_F(LifeLoseOnFailManagerTest, RunsOneAtATimeAndOneLeftForTheNextLevel) {
    start(2);
    std::vector<engine::CompletionFault> faults;
    // The handler writes to a local vector, so the previous one is put back before the test goes
    // on. The fault must therefore be raised during the StartLifeLose statement itself.
    auto previous = engine::CompletionFaults::SetHandler([&faults](engine::CompletionFault f) { faults.push_back(f); });
    manager.StartLifeLose(LifeLoseOnFailManagerRequestTypes::Bomb).Then([this](Result r) { results.push_back(r); });
    engine::CompletionFaults::SetHandler(std::move(previous));
    EXPECT_EQ(faults, std::vector<engine::CompletionFault>{engine::CompletionFault::NeverReported})
        << "the refused run is never reported, and that is named";
    showDone();
    press(Btn::Replay);
    hidden();
    EXPECT_EQ(results, std::vector<Result>{Result::RestartLevel});
    EXPECT_EQ(G::LifeCount(), 1) << "the refused second run took no life";

    // The first run has ended, so the manager accepts a new one, which takes the last life.
    manager.StartLifeLose(LifeLoseOnFailManagerRequestTypes::Bomb).Then([this](Result r) { results.push_back(r); });
    w.Step();
    showDone();
    press(Btn::Close);
    hidden();
    EXPECT_EQ(results, (std::vector<Result>{Result::RestartLevel, Result::BackToStartScreen}));
    EXPECT_EQ(G::LifeCount(), 0);
}

}  // namespace
}  // namespace vellmoor::state
