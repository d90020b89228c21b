// The harness: an application driven by a script with no window. The program registers a
// composition (a canvas with one button that counts its presses), a snapshot section that reports
// the count, and one command of its own; the script starts the application, presses the button
// by its path, runs frames, checks the snapshot with `expect` and dumps it. The same harness runs
// the game's scenarios (docs/sim.md).
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/ui/Button.h"
#include "sandbox/support/Sandbox.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

using nlohmann::json;

struct Counter final : engine::Component {
    int Presses = 0;
};

constexpr const char* SCRIPT = R"(# a scripted session
screen 1280 720
start
press Canvas/Button
press Button
frames 30
expect counter.presses == 2
twice
expect counter.presses == 4
dump after four presses
)";

}  // namespace

int main() {
    engine::SimRegistry registry;
    registry.SetComposition([](engine::World& world, const engine::LaunchSettings&) {
        engine::GameObject& canvas = sandbox::Canvas(world);
        auto& counter = world.CreateObject("Counter").AddComponent<Counter>();
        auto& box = sandbox::Box(world, "Button", canvas, {0.5f, 0.5f}, {}, {200, 80}, engine::Color::White());
        box.Owner().AddComponent<engine::Button>().OnClickEvent.Add(&counter, &counter,
                                                                    [&counter] { ++counter.Presses; });
    });
    registry.AddSnapshotSection("counter", [](engine::World& world) {
        engine::GameObject* counter = world.Find("Counter");
        return counter ? json{{"presses", counter->GetComponent<Counter>()->Presses}} : json();
    });
    // An application's own command: two taps on the middle of the screen, where the button is.
    registry.AddCommand("twice", {engine::SimPhase::DuringPlay, 0, 0, false, nullptr,
                                  [](engine::SimHarness& harness, const engine::SimArgs&) -> std::optional<json> {
                                      harness.Tap({640, 360});
                                      harness.Tap({640, 360});
                                      return std::nullopt;
                                  }});

    engine::SimOptions options;
    options.DataFolder = std::filesystem::temp_directory_path() / ("sandbox-harness-" + std::to_string(getpid()));
    std::filesystem::create_directories(options.DataFolder);
    int status = 0;
    {
        engine::SimHarness harness(registry, options);
        std::istringstream script(SCRIPT);
        std::printf("script:\n%s\n", SCRIPT);
        status = harness.RunScript(script, "sandbox.sim", std::cout, std::cerr);
    }
    std::filesystem::remove_all(options.DataFolder);
    std::printf("exit status %d\n", status);
    return status;
}
