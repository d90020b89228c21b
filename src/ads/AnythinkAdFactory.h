// Creates the ad object of a kind on a fresh child object ("AdRewarded", "AdInterstitial",
// "AdBanner") at local position zero with unit scale.
#pragma once

#include "src/ads/AdTypes.h"
#include "src/ads/IAnythinkAd.h"

namespace engine {
class GameObject;
}

namespace vellmoor::ads {

class AnythinkAdFactory final {
public:
    /// The new ad object; nullptr (and no object) for an unknown kind.
    IAnythinkAd* CreateAd(AdTypes needType, engine::GameObject& parent) const;
};

}  // namespace vellmoor::ads
