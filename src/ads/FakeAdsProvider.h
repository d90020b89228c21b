// A test ads provider: every ad is ready, and a show puts a panel with a cancel and a complete
// button (FakeAdView) over the scene object "FakeAdsContainer". The ads manager does not
// select it; a composition for manual tests does.
//
// Without a "FakeAdsContainer" the show cannot be put on screen and answers NotReady at once
// (logged), so the caller is never left waiting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "src/ads/IAdsProvider.h"

namespace vellmoor::ads {

class FakeAdsProvider final : public engine::Component, public IAdsProvider {
public:
    static constexpr const char* CONTAINER_NAME = "FakeAdsContainer";

    /// The panel's template; FakeAdView's own by default.
    engine::ObjectTemplate fakeAdPanel;

    FakeAdsProvider();

    std::string GetErrorCode(AdTypes) override { return {}; }
    void Init() override {}
    bool AdIsReady(PlacementId, AdTypes) override { return true; }
    void ShowAd(PlacementId needPlacement, AdTypes needAdType, CompleteShowCallback completeShowCallback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace vellmoor::ads
