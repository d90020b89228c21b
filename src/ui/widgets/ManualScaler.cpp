#include "src/ui/widgets/ManualScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace vellmoor::ui {

void ManualScaler::fillRatios() {
    ratiosDict = {{1.333f, &Ratio_4_x_3},    {1.5f, &Ratio_3_x_2},      {1.666f, &Ratio_5_x_3},
                  {1.777f, &Ratio_16_x_9},   {1.95f, &Ratio_19_5_x_10}, {2.0f, &Ratio_18_x_9},
                  {2.055f, &Ratio_18_5_x_9}, {2.077f, &Ratio_18_7_x_9}, {2.111f, &Ratio_19_x_9},
                  {2.144f, &Ratio_19_3_x_9}, {2.166f, &Ratio_19_5_x_9}};
}

const ManualScaler::RatioSetts& ManualScaler::SettingsFor(float ratio) const {
    const RatioSetts* best = &Ratio_16_x_9;
    float bestDiff = 1000.0f;
    for (const auto& [key, settings] : ratiosDict) {
        const float diff = std::abs(key - ratio);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = settings;
        }
    }
    return *best;
}

void ManualScaler::Awake() {
    fillRatios();
    const engine::Screen& screen = engine::Screen::Current();
    const float h = static_cast<float>(screen.Height());
    const float w = static_cast<float>(screen.Width());
    // Long side over short side: the height over the width of a portrait screen, and the same
    // class for the landscape screens this game runs on (where height over width would always
    // pick the narrowest class).
    const float ratio = std::max(h, w) / std::min(h, w);
    engine::Log::Info("[Cur Ratio] ratio:{}; h:{}; w:{}", ratio, screen.Height(), screen.Width());
    const RatioSetts& settings = SettingsFor(ratio);
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + settings.PositionAddon);
    }
    engine::Transform& transform = GetTransform();
    const engine::Vec3 scale = transform.LocalScale();
    const float k = settings.ScaleMultiplierKoeff;
    transform.SetLocalScale({scale.X * k, scale.Y * k, scale.Z * k});
}

}  // namespace vellmoor::ui
