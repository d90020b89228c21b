// Nudges a UI element once for the screen's aspect ratio: when created it picks the setting of
// the ratio (long side over short side) closest to the screen's and adds its offset to the
// element's anchored position and multiplies its scale. On a tie the earlier ratio wins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <utility>
#include <vector>

namespace vellmoor::ui {

class ManualScaler final : public engine::Component {
public:
    struct RatioSetts final {
        engine::Vec2 PositionAddon{};
        float ScaleMultiplierKoeff = 1.0f;
    };

    RatioSetts Ratio_4_x_3;
    RatioSetts Ratio_3_x_2;
    RatioSetts Ratio_5_x_3;
    RatioSetts Ratio_16_x_9;
    RatioSetts Ratio_18_5_x_9;
    RatioSetts Ratio_19_5_x_10;
    RatioSetts Ratio_18_x_9;
    RatioSetts Ratio_18_7_x_9;
    RatioSetts Ratio_19_x_9;
    RatioSetts Ratio_19_3_x_9;
    RatioSetts Ratio_19_5_x_9;

    /// The setting for a height-to-width ratio.
    const RatioSetts& SettingsFor(float ratio) const;

    void Awake() override;

private:
    void fillRatios();

    std::vector<std::pair<float, const RatioSetts*>> ratiosDict;
};

}  // namespace vellmoor::ui
