/*
 * Gathers the finished run's figures from the rules, the scene and the global game data into a
 * single analytics event.
 */
#include "src/gameplay/LevelFinishReport.h"

#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/LevelRules.h"
#include "src/state/GlobalGameData.h"

#include <string>
#include <vector>

namespace vellmoor::gameplay {

void LevelFinishReport::Send(FinishResults res, const LevelRules& rules,
                             const HOGameSceneManager* scene, state::ModeTypes mode) {
    using Analytics = analytics::GameEventsAnalyticsManager;
    const auto finish = LevelRules::FinishOf(res);
    // Taken from the same FinishOf result that the event reports, so stars and coins are non-zero
    // only beside a reported win.
    const bool win = finish.EventResult == Analytics::LevelFinishResultTypes::win;
    std::vector<Analytics::WrongImageTap> top;
    if (rules.MissClicks() > 0 && scene != nullptr) {
        for (const auto& e : scene->TopWrongItemsList()) top.push_back({e.Name, e.WrongCounter});
    }
    // The difficulty row may be absent; the event then still goes out, with an empty scene name
    // and layout 0.
    const auto row = state::GlobalGameData::LevelDifficulty();
    Analytics::SendEvent__level_finish(
        state::GlobalGameData::Level(), finish.EventResult, rules.Seconds(),
        rules.ProgressPercent(), rules.HintsUsed(), rules.WrongTapPercent(),
        row ? row->GetSceneName() : std::string(), state::ModeTypeName(mode),
        row ? row->GetLayout() : 0, finish.EventReason, rules.Rescues(), top,
        win ? state::GlobalGameData::StarsScore() : 0,
        win ? state::GlobalGameData::RewardCoinsForLevel() : 0);
}

}  // namespace vellmoor::gameplay
