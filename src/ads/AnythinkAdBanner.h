// The banner ad object: loads one banner sized for the screen's density, shows it at the
// bottom of the screen the first time and re-shows it where it was afterwards. Hiding keeps it
// loaded. Banners are not shown through ShowAd.
#pragma once

#include "engine/core/Component.h"
#include "sdk/ads/IBannerAdListener.h"
#include "src/ads/IAnythinkAd.h"

namespace vellmoor::sdk {
class IAdNetwork;
}

namespace vellmoor::ads {

class AnythinkAdBanner final : public engine::Component, public IAnythinkAd, public sdk::IBannerAdListener {
public:
    /// The standard banner the size is derived from.
    static constexpr int DEFAULT_WIDTH_PX = 320;
    static constexpr int DEFAULT_HEIGHT_PX = 50;

    std::string ErrorCode() const override { return {}; }
    void Init() override;
    bool AdIsReady() override { return mLoaded; }
    void ShowAd(IAdsProvider::CompleteShowCallback) override {}
    void ShowBanner() override;
    void HideBanner() override;
    void OnDestroy() override;

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdLoadFail(const std::string& placementId, const sdk::AdError& error) override;
    void OnAdImpress(const std::string& placementId) override;
    void OnAdClick(const std::string& placementId) override;
    void OnAdAutoRefresh(const std::string& placementId) override;
    void OnAdAutoRefreshFail(const std::string& placementId, const sdk::AdError& error) override;
    void OnAdClose(const std::string& placementId) override;
    void OnAdCloseButtonTapped(const std::string& placementId) override;

    bool NowShow() const { return mNowShow; }

private:
    sdk::IAdNetwork* network() const;

    std::string mPlacementId;
    bool mLoaded = false;
    bool mNowShow = false;
};

}  // namespace vellmoor::ads
