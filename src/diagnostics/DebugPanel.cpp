#include "src/diagnostics/DebugPanel.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "src/state/GlobalGameData.h"

#include <algorithm>
#include <charconv>

namespace vellmoor {

void DebugPanel::OnEnable() { Owner().SetActive(false); }

void DebugPanel::OnRestartClicked() {
    if (LevelInput.empty()) return;
    int level = 0;
    const char* end = LevelInput.data() + LevelInput.size();
    if (auto [ptr, ec] = std::from_chars(LevelInput.data(), end, level); ec != std::errc{} || ptr != end) {
        engine::Log::Warning("[DebugPanel] not a level number: {}", LevelInput);
        return;
    }
    if (OptionsScreen != nullptr) OptionsScreen->SetActive(false);
    GlobalGameData::DebugSetNewLevel(std::max(1, level));
    GlobalGameData::SetCurrentGameState(GameStates::Other);
    if (CloseStartScreenForRestart) CloseStartScreenForRestart();
}

void DebugPanel::UpdateState() { LevelInput = std::to_string(GlobalGameData::Level()); }

}  // namespace vellmoor
