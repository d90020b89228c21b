// Tasks: a component's coroutine that reads as the steps it takes. It waits game seconds,
// waits until a condition holds (the button pressed), runs a second task and waits for it, and
// stops with its object. Each step writes what it is doing on the screen.
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "sandbox/support/Sandbox.h"

#include <string>

namespace {

using engine::Color;

class Countdown final : public engine::Component {
public:
    Countdown(engine::Text& status, engine::Button& button) : mStatus(status), mButton(button) {}

    void Start() override {
        mButton.OnClickEvent.Add(this, &Countdown::pressed);
        StartTask(run(), "run");
    }
    void OnDestroy() override { mButton.OnClickEvent.RemoveAll(this); }

private:
    void pressed() { mPressed = true; }

    engine::Task run() {
        for (int round = 1;; ++round) {
            for (int left = 3; left > 0; --left) {
                mStatus.SetText("Round " + std::to_string(round) + ": starting in " + std::to_string(left) + " s");
                co_await engine::WaitSeconds{1.0};
            }
            mPressed = false;
            mStatus.SetText("Press the button");
            co_await engine::WaitUntil{[this] { return mPressed; }};
            // A nested task: this one resumes once it has finished.
            co_await blink();
            mStatus.SetText("Done; again in a second");
            co_await engine::WaitSeconds{1.0};
        }
    }

    engine::Task blink() {
        for (int i = 0; i < 6; ++i) {
            mStatus.SetColor(i % 2 == 0 ? Color::FromHex(0xffd166) : Color::White());
            mStatus.SetText("Blinking " + std::to_string(i + 1) + " of 6");
            co_await engine::WaitSeconds{0.25};
        }
        mStatus.SetColor(Color::White());
    }

    engine::Text& mStatus;
    engine::Button& mButton;
    bool mPressed = false;
};

void build(engine::World& world) {
    engine::GameObject& canvas = sandbox::Canvas(world);
    engine::Text& status = sandbox::Label(world, "Status", canvas, {0.5f, 0.6f}, {}, {900, 80}, "", 40.0f);
    status.SetAlignment(engine::TextAlignment::MiddleCenter);
    auto& box = sandbox::Box(world, "Button", canvas, {0.5f, 0.3f}, {}, {260, 90}, Color::FromHex(0x3a86ff));
    auto& button = box.Owner().AddComponent<engine::Button>();
    sandbox::Label(world, "Label", box.Owner(), {0.5f, 0.5f}, {}, {260, 90}, "Press")
        .SetAlignment(engine::TextAlignment::MiddleCenter);
    world.CreateObject("Countdown").AddComponent<Countdown>(status, button);
}

}  // namespace

int main(int argc, char** argv) { return sandbox::RunInWindow(argc, argv, "sandbox: tasks", build); }
