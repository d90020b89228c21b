// The ads provider over the ad mediation network: starts the network with the build's
// application id and key, then creates one ad object per kind (rewarded, interstitial, banner)
// as children and starts them. Every placement of a kind shares that kind's network placement.
//
// Before the start succeeded nothing is ready, error codes are empty and ShowAd answers
// NotReady at once; a failed start is final for the run. A banner asked for before the start is
// remembered and shown once the start succeeds (and forgotten again by HideBanner).
#pragma once

#include "engine/core/Component.h"
#include "sdk/ads/IAdStartListener.h"
#include "src/ads/AnythinkAdFactory.h"
#include "src/ads/IAdsProvider.h"

#include <map>
#include <memory>

namespace vellmoor::ads {

class AnythinkAdsProvider final : public engine::Component, public IAdsProvider, public sdk::IAdStartListener {
public:
    std::string GetErrorCode(AdTypes needAdType) override;
    void Init() override;
    bool AdIsReady(PlacementId needPlacement, AdTypes needAdType) override;
    void ShowAd(PlacementId needPlacement, AdTypes needAdType, CompleteShowCallback completeShowCallback) override;
    void ShowBanner() override;
    void HideBanner() override;

    void OnStartSuccess() override;
    void OnStartFail(const std::string& message) override;
    void OnDestroy() override;

    bool Inited() const { return mInited; }
    IAnythinkAd* Ad(AdTypes type) const;

private:
    std::map<AdTypes, IAnythinkAd*> mAdsDict;
    std::unique_ptr<AnythinkAdFactory> mAdFactory;
    bool mInited = false;
    bool mNeedShowBannerAfterInit = false;
};

}  // namespace vellmoor::ads
