/*
 * Shows a test panel in place of a real advert. ShowAd instantiates the panel under the container
 * object and hands the callback to its FakeAdView, which answers when a button is pressed; if
 * either is missing, ShowAd answers NotReady itself.
 */
#include "src/ads/FakeAdsProvider.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "src/ads/FakeAdView.h"

namespace vellmoor::ads {

// The template is a public member, so it can be replaced before a show.
FakeAdsProvider::FakeAdsProvider() : fakeAdPanel(FakeAdView::Template()) {}

void FakeAdsProvider::ShowAd(PlacementId, AdTypes, CompleteShowCallback completeShowCallback) {
    engine::GameObject* container = GetWorld().Find(CONTAINER_NAME);
    if (container == nullptr) {
        engine::Log::Error("[FakeAdsProvider] no {} object to show the ad in", CONTAINER_NAME);
        if (completeShowCallback) completeShowCallback(AdShowResTypes::NotReady, "no container");
        return;
    }
    engine::GameObject& panel = GetWorld().Instantiate(fakeAdPanel, container);
    panel.GetTransform().SetLocalPosition({});
    panel.GetTransform().SetLocalScale(engine::Vec3::One());
    if (auto* rect = panel.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({});
        rect->Stretch();
    }
    // A replaced template may lack this component. The callback is moved only in the first branch,
    // so it is still usable in the second.
    if (auto* view = panel.GetComponent<FakeAdView>()) {
        view->Init(std::move(completeShowCallback));
    } else if (completeShowCallback) {
        completeShowCallback(AdShowResTypes::NotReady, "the panel has no FakeAdView");
    }
}

}  // namespace vellmoor::ads
