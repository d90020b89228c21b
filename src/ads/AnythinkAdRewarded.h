// The rewarded-video ad object. The result of a show: Clicked when the viewer tapped the
// advert (whether or not the reward came), Watched when the network granted the reward, and
// Canceled when it was closed with neither.
#pragma once

#include "sdk/ads/IRewardedAdListener.h"
#include "src/ads/AnythinkFullScreenAd.h"

namespace vellmoor::ads {

class AnythinkAdRewarded final : public AnythinkFullScreenAd, public sdk::IRewardedAdListener {
public:
    AnythinkAdRewarded();

    void OnRewardedVideoAdLoaded(const std::string& placementId) override;
    void OnRewardedVideoAdLoadFail(const std::string& placementId, const sdk::AdError& error) override;
    void OnRewardedVideoAdShow(const std::string& placementId) override;
    void OnRewardedVideoAdShowFail(const std::string& placementId, const sdk::AdError& error) override;
    void OnRewardedVideoAdPlayStart(const std::string& placementId) override;
    void OnRewardedVideoAdPlayEnd(const std::string& placementId) override;
    void OnRewardedVideoAdPlayFail(const std::string& placementId, const sdk::AdError& error) override;
    void OnRewardedVideoAdPlayClicked(const std::string& placementId) override;
    void OnReward(const std::string& placementId) override;
    void OnRewardedVideoAdClosed(const std::string& placementId) override;

private:
    void setListener(sdk::IAdNetwork& network, bool attach) override;
    std::string initLine() const override;
    std::string loadLine(double delaySeconds) const override;
    AdShowResTypes closedResult() const override;
};

}  // namespace vellmoor::ads
