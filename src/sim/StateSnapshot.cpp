/*
 * Builds two JSON sections of the harness snapshot from the static getters of GlobalGameData.
 * State gathers the player's figures and the cohort, and Row describes the difficulty row of the
 * current level. Both ignore the world argument and answer a JSON null when their source is not
 * there yet.
 */
#include "src/sim/StateSnapshot.h"

#include "src/state/GlobalGameData.h"

#include <nlohmann/json.hpp>

namespace vellmoor::sim {

nlohmann::json StateSnapshot::State(engine::World& /*world*/) {
    using G = state::GlobalGameData;
    if (!G::IsInited()) return nullptr;  // nothing is known before the start-up has run
    // The remaining seconds to the next life are measured at the moment of the call and turn
    // negative once that date has passed. A level_time of 0 goes together with infinite_time true.
    return {
        {"level", G::Level()},
        {"coins", G::CoinsCount()},
        {"lives", G::LifeCount()},
        {"life_max", G::LifeCountMax()},
        {"next_life_secs", G::NextLifeCountSecs()},
        {"hints", G::BoosterHintCount()},
        {"stars", G::StarsScore()},
        {"timer", G::Timer()},
        {"game_state", G::CurrentGameState() == state::GameStates::InGame ? "InGame" : "Other"},
        {"pause", G::Pause()},
        {"level_time", G::LevelTime()},
        {"infinite_time", G::IsInfiniteTimeMode()},
        {"cohort",
         {{"type", state::CohortTypeName(G::CurrentCohortNumber())},
          {"group", state::ParamGroupTypeName(
                        static_cast<int>(state::GameConfig::SelectedGroupForCohort()))},
          {"groups", G::AvailableCohortGroupString()}}},
    };
}

nlohmann::json StateSnapshot::Row(engine::World& /*world*/) {
    const state::LevelDiffPtr row = state::GlobalGameData::LevelDifficulty();
    if (!row) return nullptr;
    // Values read through getters come resolved by the row, while lvl, bombindx and tutorItem are
    // plain fields taken as stored.
    return {
        {"lvl", row->lvl},
        {"scene", row->GetSceneName()},
        {"mode", row->GetModeString()},
        {"diff", row->GetDiff()},
        {"layout", row->GetLayout()},
        {"time", row->GetTime()},
        {"bombindx", row->bombindx},
        {"tutortimer", row->GetTutorTimer()},
        {"tutorhint", row->GetTutorHint()},
        {"tutorhintitem", row->GetTutorHintItem()},
        {"tutorbomb", row->GetTutorBomb()},
        {"tutorsilhouette", row->GetTutorSilhouette()},
        {"tutorswipe", row->GetTutorSwipe()},
        {"tutorItem", row->tutorItem},
    };
}

}  // namespace vellmoor::sim
