/*
 * Wires the demo scene into the engine and can play it without a window. Composition registers and
 * loads the scene; Register adds it to a harness registry with two functions that turn the live
 * world into JSON. RunHeadless feeds the script's commands to the harness one at a time, takes a
 * snapshot after each, and prints a one-line summary with the log lines. The summary reads the
 * keys that the section functions write, so the two must change together.
 */
#include "sandbox/demo/DemoApp.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "sandbox/demo/DemoController.h"
#include "sandbox/demo/DemoScene.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>

namespace sandbox::demo {
namespace {

using nlohmann::json;

// Returns JSON null when the canvas doesn't exist. Names are gathered in child order, so with
// active children A and then Popup, "open" lists both and "top" is Popup; with no active child
// "top" is left out.
json screensSection(engine::World& world) {
    engine::GameObject* canvas = world.Find(DemoScene::CANVAS);
    if (canvas == nullptr) return nullptr;
    json open = json::array();
    json popups = json::array();
    for (const engine::GameObject* child : canvas->Children()) {
        if (!child->ActiveSelf()) continue;
        open.push_back(child->Name());
        if (child->Name() == DemoScene::POPUP) popups.push_back(child->Name());
    }
    json screens = {{"open", open}, {"popups", popups}};
    if (!open.empty()) screens["top"] = open.back();
    return screens;
}

// Returns JSON null while the world has no DemoController. The "camera" entry is added only when
// there is a main camera.
json demoSection(engine::World& world) {
    auto* controller = world.FindObjectOfType<DemoController>();
    if (controller == nullptr) return nullptr;
    json section = {{"found", controller->FoundCount()},
                    {"total", DemoScene::GEMS.size()},
                    {"found_names", controller->FoundNames()},
                    {"popup_scale", controller->PopupScale()}};
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vec3 p = camera->GetTransform().Position();
        section["camera"] = {{"x", p.X}, {"y", p.Y}, {"ortho_size", camera->OrthographicSize()}};
    }
    return section;
}

// What the headless demo does, as harness commands.
constexpr const char* HEADLESS_SCRIPT[] = {
    "screen 1280 720",
    "start",
    "frames 30",
    "tap 640 360",
    "drag 640 360 440 260 20",
    "pinch 640 360 200 320 12",
    "press InfoButton",
    "wait 0.5",
    "press Popup/CloseButton",
    "wait 0.5",
    "quit",
};

// Reads the "demo" and "screens" sections, and prints camera numbers without decimals, so a
// position of 1023.6 shows as 1024.
std::string describe(const json& snapshot) {
    if (!snapshot.contains("demo")) return "not running";
    const json& demo = snapshot["demo"];
    const json& camera = demo["camera"];
    return fmt::format("frame {}, found {}/{}, camera at ({:.0f}, {:.0f}) size {:.0f}, screens {}", snapshot["frame"].get<long>(),
                       demo["found"].get<int>(), demo["total"].get<int>(), camera["x"].get<double>(),
                       camera["y"].get<double>(), camera["ortho_size"].get<double>(), snapshot["screens"]["open"].dump());
}

}  // namespace

engine::Composition DemoApp::Composition() {
    return [](engine::World& world, const engine::LaunchSettings&) {
        // The scene must be registered before LoadScene can find it by name.
        world.RegisterScene(DemoScene::NAME, &DemoScene::Build);
        world.LoadScene(DemoScene::NAME);
    };
}

void DemoApp::Register(engine::SimRegistry& registry) {
    registry.SetComposition(Composition());
    registry.AddSnapshotSection("screens", &screensSection);
    registry.AddSnapshotSection("demo", &demoSection);
}

int DemoApp::RunHeadless(std::ostream& out, const std::filesystem::path& dataFolder) {
    engine::SimRegistry registry;
    // Done before the harness is built, so that it starts with the composition and both sections
    // in place.
    Register(registry);
    engine::SimOptions options;
    options.DataFolder = dataFolder;
    engine::SimHarness harness(registry, options);
    engine::Log::SetConsole(nullptr);  // the log lines are shown step by step below
    int status = 0;
    int line = 0;
    for (const char* command : HEADLESS_SCRIPT) {
        ++line;
        try {
            harness.RunLine(line, command);
            const json snapshot = harness.Snapshot(nullptr, true);
            out << "> " << command << "\n  " << describe(snapshot) << '\n';
            for (const auto& logged : snapshot["log"]) out << "  | " << logged.get<std::string>() << '\n';
        } catch (const engine::SimError& e) {
            out << "> " << command << "\n  failed: " << e.what() << '\n';
            // The first failing command ends the run, because later ones build on earlier ones:
            // Popup/CloseButton can be pressed only once InfoButton has opened the popup.
            status = 1;
            break;
        }
    }
    // Reached after a full run and after a SimError alike, so console logging comes back on either
    // way.
    engine::Log::SetConsole(stderr);
    out << (status == 0 ? "The demo ran headless to the end.\n" : "The demo stopped.\n");
    return status;
}

}  // namespace sandbox::demo
