/*
 * Builds the ad component for a requested kind on its own new child of the given parent. CreateAd
 * picks the class and the object name, the create template does the building, and the returned
 * pointer refers to the component added to that child.
 */
#include "src/ads/AnythinkAdFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ads/AnythinkAdBanner.h"
#include "src/ads/AnythinkAdInterstitial.h"
#include "src/ads/AnythinkAdRewarded.h"

namespace vellmoor::ads {
namespace {

template <class T>
IAnythinkAd* create(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = parent.GetWorld().CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition({});
    object.GetTransform().SetLocalScale(engine::Vec3::One());
    return &object.AddComponent<T>();
}

}  // namespace

IAnythinkAd* AnythinkAdFactory::CreateAd(AdTypes needType, engine::GameObject& parent) const {
    switch (needType) {
        case AdTypes::Rewarded: return create<AnythinkAdRewarded>(parent, "AdRewarded");
        case AdTypes::Interstitial: return create<AnythinkAdInterstitial>(parent, "AdInterstitial");
        case AdTypes::Banner: return create<AnythinkAdBanner>(parent, "AdBanner");
    }
    // Reached only by a value outside the three cases, before any child has been created.
    return nullptr;
}

}  // namespace vellmoor::ads
