// Layout offsets of the scripted tutorials, in canvas units (rotations in degrees, of which the
// arrow uses the third, about z), set with the UI; one spotlight offset per screen aspect class
// for the silhouette tutorial, whose panel sits differently on each.
#pragma once

#include "engine/core/Math.h"
#include "src/content/RatioTypes.h"

namespace vellmoor::tutorial {

struct ShiftAddons final {
    engine::Vec2 ShiftAddonArrowForHint;
    engine::Vec2 ShiftAddonArrowForSilhouette;
    engine::Vec2 ShiftAddonArrowForBomb;
    engine::Vec2 ShiftAddonInfoForHint;
    engine::Vec2 ShiftAddonInfoForSilhouette;
    engine::Vec2 ShiftAddonInfoForBomb;
    engine::Vec3 RotationArrowForHint;
    engine::Vec3 RotationArrowForSilhouette;
    engine::Vec3 RotationArrowForBomb;
    engine::Vec2 ShiftAddonFocusForSilhouette_4_X_3;
    engine::Vec2 ShiftAddonFocusForSilhouette_3_X_2;
    engine::Vec2 ShiftAddonFocusForSilhouette_16_X_10;
    engine::Vec2 ShiftAddonFocusForSilhouette_5_X_3;
    engine::Vec2 ShiftAddonFocusForSilhouette_17_X_10;
    engine::Vec2 ShiftAddonFocusForSilhouette_16_X_9;
    engine::Vec2 ShiftAddonFocusForSilhouette_18_5_X_9;
    engine::Vec2 ShiftAddonFocusForSilhouette_19_5_X_10;
    engine::Vec2 ShiftAddonFocusForSilhouette_18_X_9;
    engine::Vec2 ShiftAddonFocusForSilhouette_18_7_X_9;
    engine::Vec2 ShiftAddonFocusForSilhouette_19_X_9;
    engine::Vec2 ShiftAddonFocusForSilhouette_19_3_X_9;
    engine::Vec2 ShiftAddonFocusForSilhouette_19_5_X_9;

    /// The silhouette spotlight offset of an aspect class; zero for an unknown one.
    engine::Vec2 FocusForSilhouette(content::RatioTypes ratio) const {
        switch (ratio) {
            case content::RatioTypes::RATIO_4_X_3: return ShiftAddonFocusForSilhouette_4_X_3;
            case content::RatioTypes::RATIO_3_X_2: return ShiftAddonFocusForSilhouette_3_X_2;
            case content::RatioTypes::RATIO_16_X_10: return ShiftAddonFocusForSilhouette_16_X_10;
            case content::RatioTypes::RATIO_5_X_3: return ShiftAddonFocusForSilhouette_5_X_3;
            case content::RatioTypes::RATIO_17_X_10: return ShiftAddonFocusForSilhouette_17_X_10;
            case content::RatioTypes::RATIO_16_X_9: return ShiftAddonFocusForSilhouette_16_X_9;
            case content::RatioTypes::RATIO_18_5_X_9: return ShiftAddonFocusForSilhouette_18_5_X_9;
            case content::RatioTypes::RATIO_19_5_X_10:
                return ShiftAddonFocusForSilhouette_19_5_X_10;
            case content::RatioTypes::RATIO_18_X_9: return ShiftAddonFocusForSilhouette_18_X_9;
            case content::RatioTypes::RATIO_18_7_X_9: return ShiftAddonFocusForSilhouette_18_7_X_9;
            case content::RatioTypes::RATIO_19_X_9: return ShiftAddonFocusForSilhouette_19_X_9;
            case content::RatioTypes::RATIO_19_3_X_9: return ShiftAddonFocusForSilhouette_19_3_X_9;
            case content::RatioTypes::RATIO_19_5_X_9: return ShiftAddonFocusForSilhouette_19_5_X_9;
            case content::RatioTypes::None: break;
        }
        return {};
    }
};

}  // namespace vellmoor::tutorial
