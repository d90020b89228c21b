/*
 * Resolves the three mode times through one helper, so they all follow the same parameter group
 * and cannot drift apart in rule.
 */
#include "src/state/ModesTimes.h"

#include "src/state/GameConfig.h"

namespace vellmoor::state {
namespace {
int resolve(const CohortInt& v) { return GameConfig::ResolveForGroup(v, ParamGroupTypes::ModesTime_group); }
}  // namespace

int ModesTimes::Getstandart_time() const { return resolve(standart_time); }
int ModesTimes::Getsilhouette_time() const { return resolve(silhouette_time); }
int ModesTimes::Getbomb_time() const { return resolve(bomb_time); }

}  // namespace vellmoor::state
