/*
 * Each getter passes its own placement's value to one helper, which applies GameConfig's variant
 * rule with the group fixed, so the four placements are tested together.
 */
#include "src/state/ADStartShowOnLevelParams.h"

#include "src/state/GameConfig.h"

namespace vellmoor::state {
namespace {
// With any other group under test, this gives the base value, such as 3 for a default
// PauseResumeRestart.
int resolve(const CohortInt& v) {
    return GameConfig::ResolveForGroup(v, ParamGroupTypes::ADStartShowOnLevelParams_group);
}
}  // namespace

int ADStartShowOnLevelParams::GetADStartShowOnLevel_PauseResumeRestart() const {
    return resolve(ADStartShowOnLevel_PauseResumeRestart);
}
int ADStartShowOnLevelParams::GetADStartShowOnLevel_GameNextLevel() const {
    return resolve(ADStartShowOnLevel_GameNextLevel);
}
int ADStartShowOnLevelParams::GetADStartShowOnLevel_GameRestart() const {
    return resolve(ADStartShowOnLevel_GameRestart);
}
int ADStartShowOnLevelParams::GetADStartShowOnLevel_StartLevelStart() const {
    return resolve(ADStartShowOnLevel_StartLevelStart);
}

}  // namespace vellmoor::state
