/*
 * Turns a stored group number into its enumerator's spelling through a table indexed by that
 * number.
 */
#include "src/state/ParamGroupTypes.h"

#include <array>
#include <string_view>

namespace vellmoor::state {

std::string ParamGroupTypeName(int group) {
    // The position is the value, so the order must follow ParamGroupTypes: index 7 gives
    // "ModesTime_group".
    static constexpr std::array<std::string_view, 13> NAMES{
        "not_in_cohort_group",
        "ParamsOnStart_group",
        "ADStartShowOnLevelParams_group",
        "RatePopupShowLevel_group",
        "RatePopupShowInFirstSession_group",
        "AdShowIntervalInterstitial_group",
        "BannerAdsShowAtLevel_group",
        "ModesTime_group",
        "TutorEnabled_group",
        "LevelsConfig_group",
        "WinpopupCloseButtonDelay_group",
        "ComboScale_group",
        "AdShowIntervalInterstitialByRewarded_group",
    };
    // Valid indices run from 0 to 12; -1 and 13 fall through and come back as "-1" and "13".
    if (group >= 0 && static_cast<std::size_t>(group) < NAMES.size()) return std::string(NAMES[group]);
    return std::to_string(group);
}

}  // namespace vellmoor::state
