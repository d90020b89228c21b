/*
 * Checks how screens fade in and out and how popups take turns on one shared stack. A test builds
 * hidden screens through the fixture, opens and closes them through a thin subclass, and runs
 * simulated time between the requests. Callbacks write a name and a frame number to a log, which
 * gives both the order and the timing of completions. A request overtaken by its opposite stays
 * unreported, one overtaken by its own kind is reported together with it, and neither may count as
 * a fault.
 */
#include "src/ui/BaseScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/ui/support/ScreensTestWorld.h"
#include "tests/support/CompletionFaultLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellmoor::ui {
namespace {

// Makes showScreen and hideScreen callable from the tests. The overloads without a callback return
// the completion itself; those with one attach it and drop the completion.
class TestScreen final : public BaseScreen {
public:
    engine::Completion<> Open(float fade = mBackFadeValue) { return showScreen(fade); }
    engine::Completion<> Close() { return hideScreen(); }
    // Open(nullptr) lands here, because a null pointer converts to std::function but not to float.
    void Open(std::function<void()> done, float fade = mBackFadeValue) {
        then(Open(fade), std::move(done));
    }
    void Close(std::function<void()> done) { then(Close(), std::move(done)); }

private:
    static void then(const engine::Completion<>& c, std::function<void()> done) {
        // An empty function is not attached, since calling one throws std::bad_function_call.
        if (done) c.Then(std::move(done));
    }
};

using FaultLog = engine::test::CompletionFaultLog;

class BaseScreenTest : public ::testing::Test {
protected:
    // A screen with a fader and a window (or bare), hidden, as the layout leaves it.
    TestScreen& screen(const std::string& name, bool popup, bool bare = false) {
        engine::World& world = mWorld.World();
        engine::GameObject& root = world.CreateObject(name);
        root.AddComponent<engine::RectTransform>();
        auto& s = root.AddComponent<TestScreen>();
        s.isPopup = popup;
        // A bare screen keeps neither a fader nor a window, which leaves its show and hide nothing
        // to animate.
        if (!bare) {
            engine::GameObject& fader = world.CreateObject("fader", &root);
            fader.AddComponent<engine::RectTransform>();
            s.backgroundFaderImg = &fader.AddComponent<engine::Image>();
            engine::GameObject& window = world.CreateObject("window", &root);
            s.windowRt = &window.AddComponent<engine::RectTransform>();
        }
        root.SetActive(false);
        return s;
    }
    // The frame is read when the callback runs, not when the request is made, so an entry such as
    // "A shown@36" tells when the screen finished. Tests cut entries at the '@', so the name
    // itself must not contain one.
    std::function<void()> log(const std::string& what) {
        return [this, what] { mLog.push_back(what + "@" + std::to_string(mWorld.World().GetTime().FrameCount())); };
    }
    long frame() { return mWorld.World().GetTime().FrameCount(); }

    test::ScreensTestWorld mWorld{1920, 1080, false};
    std::vector<std::string> mLog;
};

TEST_F(BaseScreenTest, PopupOverPopupHidesTheLowerFirstAndClosingBringsItBackAtTheDefaultAlpha) {
    TestScreen& a = screen("A", true);
    TestScreen& b = screen("B", true);
    // The alpha differs from the default on purpose: when A comes back later, the test can tell
    // the default from the value A was first opened with.
    a.Open(log("A shown"), 0.87f);
    mWorld.Seconds(0.6);
    EXPECT_FLOAT_EQ(a.backgroundFaderImg->Alpha(), 0.87f);
    EXPECT_FLOAT_EQ(a.windowRt->GetTransform().LocalScale().X, 1.0f);

    const long requested = frame();
    // A first needs 0.4 s to leave and then B takes 0.5 s to appear. At 0.3 s A is therefore still
    // active and B is not, and at 0.45 s they have changed places.
    b.Open(log("B shown"));
    EXPECT_FALSE(b.Owner().ActiveSelf()) << "B waits for A to leave";
    mWorld.Seconds(0.3);
    EXPECT_TRUE(a.Owner().ActiveSelf());
    EXPECT_FALSE(b.Owner().ActiveSelf());
    mWorld.Seconds(0.15);
    EXPECT_FALSE(a.Owner().ActiveSelf()) << "A's 0.4 s hide is over";
    EXPECT_TRUE(b.Owner().ActiveSelf());
    mWorld.Seconds(1.0);
    ASSERT_EQ(mLog.size(), 2u);
    // Entry 0 is A's, so entry 1 is B's; the digits after its '@' are the frame in which B was
    // fully shown.
    const long bShown = std::stol(mLog[1].substr(mLog[1].find('@') + 1));
    // Frames times the frame length give seconds. The hide and the show run one after the other,
    // so at least 0.9 s must pass, less 0.02 s for rounding to frames.
    EXPECT_GE((bShown - requested) * test::ScreensTestWorld::FRAME, 0.4f + 0.5f - 0.02f) << "B's own 0.5 s fade follows";
    // A keeps its place below B although its object is switched off; that place is what lets it
    // return when B closes.
    EXPECT_EQ(BaseScreen::ActivePopups(), (std::vector<BaseScreen*>{&a, &b}));

    b.Close(log("B hidden"));
    // One second leaves room for B's 0.4 s hide followed by A's 0.5 s show.
    mWorld.Seconds(1.0);
    EXPECT_FALSE(b.Owner().ActiveSelf());
    EXPECT_TRUE(a.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(a.backgroundFaderImg->Alpha(), BaseScreen::mBackFadeValue);
    EXPECT_EQ(BaseScreen::ActivePopups(), (std::vector<BaseScreen*>{&a}));
}

TEST_F(BaseScreenTest, ScreenWithoutFaderOrWindowCompletesInTheSameCall) {
    TestScreen& bare = screen("Bare", false, true);
    bool shown = false;
    bool hidden = false;
    // No time is run between the request and the check, so the callback must have been called
    // before Open returned.
    bare.Open([&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(bare.Owner().ActiveSelf());
    bare.Close([&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(bare.Owner().ActiveSelf());
}

TEST_F(BaseScreenTest, TheLastRequestWins) {
    FaultLog faults;
    TestScreen& s = screen("S", false);
    bool shown = false;
    s.Open([&] { shown = true; });
    // Less than half of the 0.5 s show has run, so the close catches it in the middle of its fade.
    mWorld.Seconds(0.2);
    s.Close(nullptr);
    mWorld.Seconds(1.0);
    EXPECT_FALSE(shown) << "the killed show never reports";
    EXPECT_FALSE(s.Owner().ActiveSelf());

    // A show waiting for the lower popup to leave is overtaken by a hide of the same screen.
    TestScreen& a = screen("A", true);
    TestScreen& b = screen("B", true);
    a.Open(nullptr);
    mWorld.Seconds(0.6);
    b.Open(log("B shown"));
    // B's object has not been switched on yet, as B is still waiting for A. The hide must cancel
    // that wait, or B would appear once A is gone.
    b.Close(nullptr);
    mWorld.Seconds(1.5);
    EXPECT_FALSE(b.Owner().ActiveSelf());
    EXPECT_TRUE(a.Owner().ActiveSelf()) << "closing B from the top brings A back";
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(faults.Faults.empty()) << "an overtaken show is called off, not left unreported";
}

TEST_F(BaseScreenTest, ARequestOvertakenByOneOfItsKindReportsWithIt) {
    FaultLog faults;
    TestScreen& s = screen("S", true);
    s.Open(log("shown 1"));
    mWorld.Seconds(0.2);
    s.Open(log("shown 2"));
    // Long enough even for a full 0.5 s fade begun anew by the second request.
    mWorld.Seconds(0.6);
    ASSERT_EQ(mLog.size(), 2u);
    EXPECT_EQ(mLog[0].substr(0, 7), "shown 1");
    // The text from '@' on is the frame number, so equal tails mean that both callers were told in
    // the same frame.
    EXPECT_EQ(mLog[0].substr(mLog[0].find('@')), mLog[1].substr(mLog[1].find('@')))
        << "both end together";

    mLog.clear();
    s.Close(log("hidden 1"));
    mWorld.Seconds(0.2);
    EXPECT_TRUE(mLog.empty());
    s.Close(log("hidden 2"));
    mWorld.Seconds(0.6);
    ASSERT_EQ(mLog.size(), 2u) << "a screen hidden twice tells both callers";
    EXPECT_EQ(mLog[0].substr(mLog[0].find('@')), mLog[1].substr(mLog[1].find('@')));
    EXPECT_FALSE(s.Owner().ActiveSelf());
    EXPECT_TRUE(BaseScreen::ActivePopups().empty());
    EXPECT_TRUE(faults.Faults.empty());
}

TEST_F(BaseScreenTest, ReopeningAPopupInTheStackHidesNothingAndNonPopupsIgnoreTheStack) {
    TestScreen& a = screen("A", true);
    TestScreen& plain = screen("Plain", false);
    a.Open(nullptr);
    mWorld.Seconds(0.6);
    plain.Open(nullptr);
    mWorld.Seconds(0.6);
    EXPECT_TRUE(a.Owner().ActiveSelf());
    // A is already on the stack, so opening it again must neither hide it as the lower popup nor
    // add a second entry.
    a.Open(nullptr);
    mWorld.Seconds(0.6);
    EXPECT_TRUE(a.Owner().ActiveSelf());
    EXPECT_EQ(BaseScreen::ActivePopups().size(), 1u);
    plain.Close(nullptr);
    mWorld.Seconds(0.6);
    EXPECT_TRUE(a.Owner().ActiveSelf());
}

TEST_F(BaseScreenTest, ADestroyedPopupLeavesTheStack) {
    TestScreen& a = screen("A", true);
    TestScreen& b = screen("B", true);
    a.Open(nullptr);
    mWorld.Seconds(0.6);
    b.Open(nullptr);
    // B goes while A is still fading out to make room for it. The step then lets the destruction
    // take effect before the stack is read.
    mWorld.World().Destroy(b.Owner());
    mWorld.Step();
    EXPECT_EQ(BaseScreen::ActivePopups(), (std::vector<BaseScreen*>{&a}));
    mWorld.Seconds(1.0);
    // A's hide is not turned back when B disappears. It runs to its end with A on top, and so A
    // leaves the stack as after an ordinary close.
    EXPECT_TRUE(BaseScreen::ActivePopups().empty()) << "A's hide ended at the top of the stack";
}

TEST_F(BaseScreenTest, AScreenDestroyedWhileItShowsOrHidesTakesItsRequestsWithIt) {
    FaultLog faults;
    TestScreen& showing = screen("Showing", false);
    TestScreen& hiding = screen("Hiding", false);
    hiding.Open(nullptr);
    // The screen must be fully shown first, so that the close below has a fade to run when its
    // object is destroyed.
    mWorld.Seconds(0.6);
    // The completions are held by the test and can still be asked after their screens are gone.
    // Not being ready after a second shows that destruction does not pass for success.
    const engine::Completion<> shown = showing.Open();
    const engine::Completion<> hidden = hiding.Close();
    mWorld.World().Destroy(showing.Owner());
    mWorld.World().Destroy(hiding.Owner());
    mWorld.Seconds(1.0);
    EXPECT_FALSE(shown.Ready());
    EXPECT_FALSE(hidden.Ready());
    EXPECT_TRUE(faults.Faults.empty()) << "work gone with its screen is no fault";
}

}  // namespace
}  // namespace vellmoor::ui
