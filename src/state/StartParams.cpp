/*
 * Answers each start value by passing its cohort variants through one helper, which has GameConfig
 * choose among them for a fixed test group. Nothing is cached here, so a field changed later takes
 * effect at the next getter call. Reading a field directly skips that choice.
 */
#include "src/state/StartParams.h"

#include "src/state/GameConfig.h"

namespace vellmoor::state {
namespace {
// The group is set in this one place, which keeps the getters in step; a value tested under
// another group must not come through here.
int resolve(const CohortInt& v) { return GameConfig::ResolveForGroup(v, ParamGroupTypes::ParamsOnStart_group); }
}  // namespace

int StartParams::GetCoinsOnStart() const { return resolve(CoinsOnStart); }
int StartParams::GetLifeCount() const { return resolve(LifeCount); }
int StartParams::GetNextLifeSecs() const { return resolve(NextLifeSecs); }
int StartParams::GetMaxLifeCount() const { return resolve(MaxLifeCount); }
int StartParams::GetbombSecs() const { return resolve(bombSecs); }
int StartParams::GettutorBombSecs() const { return resolve(tutorBombSecs); }
int StartParams::GetmissClickPenalty() const { return resolve(missClickPenalty); }
int StartParams::GethintCount() const { return resolve(hintCount); }
int StartParams::GetrewardTime_standartMode() const { return resolve(rewardTime_standartMode); }
int StartParams::GetrewardHint_standartMode() const { return resolve(rewardHint_standartMode); }
int StartParams::GetrewardTime_bombMode() const { return resolve(rewardTime_bombMode); }
int StartParams::GetrewardHint_bombMode() const { return resolve(rewardHint_bombMode); }

}  // namespace vellmoor::state
