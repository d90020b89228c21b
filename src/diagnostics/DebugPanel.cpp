/*
 * Lets a tester type a level and jump to it, where the build setting allows. Awake subscribes the
 * restart handler and OnDestroy removes it; OnEnable either switches the object off or refreshes
 * LevelInput, which the handler later parses.
 */
#include "src/diagnostics/DebugPanel.h"

#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "src/content/BuildSetting.h"
#include "src/content/GameSettings.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BaseScreen.h"

#include <algorithm>
#include <charconv>

namespace vellmoor::diagnostics {

void DebugPanel::Awake() {
    if (restartBtn != nullptr) restartBtn->OnClickEvent.Add(this, &DebugPanel::OnRestartClicked);
}

void DebugPanel::OnEnable() {
    if (!engine::Settings::IsOnValue(content::BuildSetting(content::GameSettings::DEBUG_PANELS))) {
        Owner().SetActive(false);
        return;
    }
    UpdateState();
}

void DebugPanel::OnDestroy() {
    if (restartBtn != nullptr) restartBtn->OnClickEvent.RemoveAll(this);
}

void DebugPanel::OnRestartClicked() {
    if (LevelInput.empty()) return;
    int level = 0;
    const char* end = LevelInput.data() + LevelInput.size();
    // The whole text must be a number: "12" is accepted, while "12a" stops ptr before the end and
    // a value too large for int sets ec, so both leave the game untouched.
    if (auto [ptr, ec] = std::from_chars(LevelInput.data(), end, level); ec != std::errc{} || ptr != end) {
        engine::Log::Warning("[DebugPanel] not a level number: {}", LevelInput);
        return;
    }
    // Through the popup stack: a screen only switched off would stay on the stack and come
    // back when the next popup above it closes.
    if (OptionsScreen != nullptr) OptionsScreen->Close();
    // Raises low input to the first level, so "-4" jumps to level 1.
    state::GlobalGameData::DebugSetNewLevel(std::max(1, level));
    state::GlobalGameData::SetCurrentGameState(state::GameStates::Other);
    if (CloseStartScreenForRestart) CloseStartScreenForRestart();
}

void DebugPanel::UpdateState() { LevelInput = std::to_string(state::GlobalGameData::Level()); }

}  // namespace vellmoor::diagnostics
