/*
 * Runs an SdlWindow with a scripted component in its world, which pushes SDL events and records
 * the touches and focus changes that come back. The record belongs to the test and the component
 * holds a reference to it, so it can be read after Run returns. Run ends because the script itself
 * pushes a quit event; without that the test would hang.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Drives the window as a player would, through SDL's event queue: a click, then closing.
class WindowScript final : public Component {
public:
    struct Record {
        int Frames = 0;
        std::vector<Touch> Touches;
        std::vector<bool> Focus;
        int ScreenWidth = 0;
    };
    explicit WindowScript(Record& record) : mRecord(record) {}
    void Update() override {
        ++mRecord.Frames;
        mRecord.ScreenWidth = GetWorld().Static<Screen>().Width();
        // Read before this frame's event is pushed, so the press of frame 2 can be seen in frame 3
        // at the earliest.
        for (const Touch& t : GetWorld().GetInput().Touches()) mRecord.Touches.push_back(t);
        SDL_Event e{};
        // Press and release come in separate frames at the same point. The quit waits until frame
        // 6, which leaves time for the release to be recorded.
        if (mRecord.Frames == 2 || mRecord.Frames == 3) {
            e.type = mRecord.Frames == 2 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 100;
            e.button.y = 20;
            SDL_PushEvent(&e);
        } else if (mRecord.Frames == 6) {
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    }
    void OnApplicationFocus(bool hasFocus) override { mRecord.Focus.push_back(hasFocus); }

private:
    Record& mRecord;
};

TEST(SdlWindow, RunsFramesTurnsTheMouseIntoTouchesAndQuitsWithAFocusLoss) {
    WindowScript::Record record;
    SdlWindow::Options options;
    options.Width = 320;
    options.Height = 200;
    const int status = SdlWindow::Run(options, [&](World& world) {
        world.CreateObject("script").AddComponent<WindowScript>(record);
    });
    ASSERT_EQ(status, 0);
    EXPECT_GE(record.Frames, 6);
    EXPECT_EQ(record.ScreenWidth, 320);
    ASSERT_GE(record.Touches.size(), 2u);
    EXPECT_EQ(record.Touches.front().Phase, TouchPhase::Began);
    // SDL counts y from the top, so 20 in a window 200 high becomes 200 - 20 = 180.
    EXPECT_EQ(record.Touches.front().Position, Vec2(100, 180));  // origin lower-left
    EXPECT_EQ(record.Touches.back().Phase, TouchPhase::Ended);
    ASSERT_FALSE(record.Focus.empty());
    EXPECT_FALSE(record.Focus.back());
}

}  // namespace
}  // namespace engine
