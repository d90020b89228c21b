/*
 * Turns a back press into a click on whichever button Target picks for the current state. Update
 * invokes the button's click event directly, without a tap, so Target has to do the checks itself,
 * through pressable. Open popups are looked at before the level, so a top popup with no pressable
 * close button swallows the key instead of letting it pause the game.
 */
#include "src/app/BackKeyHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "src/app/GameHud.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/state/GameStates.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/StartPauseScreen.h"

#include <vector>

namespace vellmoor::app {

namespace {

bool pressable(const engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->Owner().ActiveInHierarchy() &&
           button->IsInteractable();
}

engine::Button* closeButtonOf(const engine::GameObject& popup) {
    std::vector<engine::Button*> buttons;
    popup.GetComponentsInChildren(buttons, false);
    // The name list drives the outer loop, so its order decides and not the order of the children:
    // with both "okBtn" and "closeBtn" pressable, "closeBtn" is returned.
    for (const std::string_view name : BackKeyHandler::CLOSE_BUTTONS) {
        for (auto* button : buttons) {
            if (button->Owner().Name() == name && pressable(button)) return button;
        }
    }
    return nullptr;
}

}  // namespace

engine::Button* BackKeyHandler::Target(engine::World& world) {
    const auto& popups = ui::BaseScreen::ActivePopups();
    if (!popups.empty()) return closeButtonOf(popups.back()->Owner());
    const bool inPlay = state::GlobalGameData::CurrentGameState() == state::GameStates::InGame &&
                        gameplay::HOGameSceneManager::Instance() != nullptr && gameplay::HOGameSceneManager::CanInput() &&
                        (ui::BackCurtainAnimation::Instance() == nullptr || !ui::BackCurtainAnimation::IsShowed());
    if (!inPlay) return nullptr;
    const auto* startPause = world.FindObjectOfType<ui::StartPauseScreen>(false);
    if (startPause != nullptr && startPause->Owner().ActiveInHierarchy()) return nullptr;
    const auto* hud = world.FindObjectOfType<GameHud>(false);
    // Without a HUD the pointer stays null, which pressable turns down, so the key then does
    // nothing.
    engine::Button* pause = hud != nullptr ? hud->GetParts().PauseBtn : nullptr;
    return pressable(pause) ? pause : nullptr;
}

void BackKeyHandler::Update() {
    auto& world = GetWorld();
    if (!world.GetInput().BackPressed()) return;
    if (engine::Button* button = Target(world)) button->OnClickEvent.Invoke();
}

}  // namespace vellmoor::app
