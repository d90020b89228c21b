// The parameter groups of the A/B test: a player in a test differs from the control group in
// the getters of exactly one group. The number is what the preferences store keeps.
#pragma once

#include <cstdint>
#include <string>

namespace vellmoor::state {

enum class ParamGroupTypes : std::int32_t {
    not_in_cohort_group = 0,
    ParamsOnStart_group = 1,
    ADStartShowOnLevelParams_group = 2,
    RatePopupShowLevel_group = 3,
    RatePopupShowInFirstSession_group = 4,
    AdShowIntervalInterstitial_group = 5,
    BannerAdsShowAtLevel_group = 6,
    ModesTime_group = 7,
    TutorEnabled_group = 8,
    LevelsConfig_group = 9,
    WinpopupCloseButtonDelay_group = 10,
    ComboScale_group = 11,
    AdShowIntervalInterstitialByRewarded_group = 12,
};

/// The member name ("ModesTime_group"), or the decimal number of a value without a name.
std::string ParamGroupTypeName(int group);

}  // namespace vellmoor::state
