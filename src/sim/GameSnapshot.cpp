/*
 * Builds the snapshot's view of the interface and game state, and seeds the cached configuration.
 * Each section function looks its objects up afresh through the World or static accessors, keeps
 * nothing between calls, and returns null when it has nothing to describe. The `config` command
 * works on the harness's prefs instead, before any run exists to read them.
 */
#include "src/sim/GameSnapshot.h"

#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "src/content/InternetChecker.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/sim/StateSnapshot.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/GamePrestartScreen.h"
#include "src/ui/LifePanel.h"
#include "src/ui/PreloaderScreen.h"
#include "src/ui/ScreensLayout.h"
#include "src/ui/StartPauseScreen.h"
#include "src/ui/UIManager.h"

#include <nlohmann/json.hpp>

namespace vellmoor::sim {

namespace {

using nlohmann::json;

constexpr const char* CONFIG_KEY = "savedata_firebase_gameconfig";

json screensSection(engine::World& world) {
    engine::GameObject* canvas = world.Find(ui::ScreensLayout::CANVAS);
    // The prestart screen is tracked apart from the canvas, so either one is enough for the
    // section to exist.
    if (canvas == nullptr && ui::GamePrestartScreen::Instance() == nullptr) return nullptr;
    json open = json::array();
    if (canvas != nullptr) {
        // Looks at direct children in child order, which gives the back-to-front order of "open";
        // a screen nested deeper is not listed.
        for (const engine::GameObject* child : canvas->Children()) {
            if (!child->ActiveSelf()) continue;
            const bool screen = child->GetComponent<ui::BaseScreen>() != nullptr ||
                                child->GetComponent<ui::StartPauseScreen>() != nullptr;
            if (screen) open.push_back(child->Name());
        }
    }
    // Appended after the canvas's screens, so while it exists it is also reported as "top".
    if (ui::GamePrestartScreen::Instance() != nullptr) open.push_back("GamePrestartScreen");
    json popups = json::array();
    for (const ui::BaseScreen* popup : ui::BaseScreen::ActivePopups()) popups.push_back(popup->Owner().Name());
    const ui::PreloaderScreen* preloader = ui::UIManager::GetPreloaderScreen();
    json screens = {{"open", open},
                    {"popups", popups},
                    {"prestart", ui::GamePrestartScreen::Instance() != nullptr},
                    {"preloader", preloader != nullptr && preloader->Owner().ActiveSelf()}};
    // Without a curtain object the key is left out, so a missing "curtain" does not mean "open".
    if (ui::BackCurtainAnimation::Instance() != nullptr) {
        screens["curtain"] = ui::BackCurtainAnimation::IsShowed() ? "closed" : "open";
    }
    // With "open" holding A then B, "top" is B; with no screen open the key is absent, as back()
    // needs a non-empty array.
    if (!open.empty()) screens["top"] = open.back();
    return screens;
}

// A missing text component becomes null, which keeps it distinct from a component showing an empty
// string.
json textOf(const engine::Text* text) { return text != nullptr ? json(text->GetText()) : json(); }

json panelsSection(engine::World&) {
    const ui::LifePanel* lives = ui::UIManager::GetLifePanel();
    const ui::CoinsPanel* coins = ui::UIManager::GetCoinsPanel();
    const content::InternetChecker* checker = content::InternetChecker::instance();
    // Null only when all three are missing; otherwise each existing panel adds its own key and the
    // others are omitted.
    if (lives == nullptr && coins == nullptr && checker == nullptr) return nullptr;
    json panels = json::object();
    if (checker != nullptr) {
        panels["internet"] = {{"shown", checker->PanelVisible()}, {"text", textOf(checker->checkConnectionPanelText)}};
    }
    if (lives != nullptr) {
        panels["lives"] = {{"shown", lives->IsShown()},
                           {"requests", lives->Requests()},
                           {"text", textOf(lives->lifeCounterText)},
                           {"timer_text", textOf(lives->timerText)}};
    }
    if (coins != nullptr) {
        panels["coins"] = {{"shown", coins->IsShown()}, {"requests", coins->Requests()}, {"text", textOf(coins->coinsText)}};
    }
    return panels;
}

// The game state, with the level's input switch while a level's scene is up.
json stateSection(engine::World& world) {
    json state = StateSnapshot::State(world);
    // The object check matters: assigning a key to a null json would turn it into an object, and a
    // section meant to be absent would appear with "can_input" alone.
    if (state.is_object() && gameplay::HOGameSceneManager::Instance() != nullptr) {
        state["can_input"] = gameplay::HOGameSceneManager::CanInput();
    }
    return state;
}

}  // namespace

void GameSnapshot::Register(engine::SimRegistry& registry) {
    registry.AddSnapshotSection("state", &stateSection);
    registry.AddSnapshotSection("row", &StateSnapshot::Row);
    registry.AddSnapshotSection("screens", &screensSection);
    registry.AddSnapshotSection("panels", &panelsSection);
    registry.AddCommand("config", {engine::SimPhase::BeforeStart, 1, 1, true, nullptr,
                                   [](engine::SimHarness& harness, const engine::SimArgs& args) -> std::optional<json> {
                                       auto& prefs = harness.Prefs();
                                       // The text is stored exactly as given, without being parsed
                                       // here.
                                       prefs.SetString(CONFIG_KEY, args.Text(0));
                                       // Saved at once, so the value does not depend on a later
                                       // save.
                                       prefs.Save();
                                       return std::nullopt;
                                   }});
}

}  // namespace vellmoor::sim
