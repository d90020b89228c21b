// The ad-adapter choice of the debug canvas. Nothing is saved: its OK button only hides it.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace vellmoor {

class DebugAdsSettingsPanel final : public engine::Component {
public:
    static constexpr std::string_view SAVEDATA_DEBUG_BANNER_VAL = "savedata_debug_banner_val";
    static constexpr std::string_view SAVEDATA_DEBUG_INTERSTITIAL_VAL = "savedata_debug_interstitial_val";
    static constexpr std::string_view SAVEDATA_DEBUG_REWARDED_VAL = "savedata_debug_rewarded_val";

    /// The OK button's handler.
    void OnOkClicked();
};

}  // namespace vellmoor
