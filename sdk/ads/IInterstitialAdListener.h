// Callbacks of the interstitial format, on the main thread, in the same order as the rewarded
// ones but without a reward.
#pragma once

#include "sdk/ads/AdError.h"

#include <string>

namespace vellmoor::sdk {

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void OnInterstitialAdLoaded(const std::string& placementId) = 0;
    virtual void OnInterstitialAdLoadFail(const std::string& placementId, const AdError& error) = 0;
    virtual void OnInterstitialAdShow(const std::string& placementId) = 0;
    virtual void OnInterstitialAdFailedToShow(const std::string& placementId, const AdError& error) = 0;
    virtual void OnInterstitialAdStartPlayingVideo(const std::string& placementId) = 0;
    virtual void OnInterstitialAdEndPlayingVideo(const std::string& placementId) = 0;
    virtual void OnInterstitialAdFailedToPlayVideo(const std::string& placementId, const AdError& error) = 0;
    virtual void OnInterstitialAdClick(const std::string& placementId) = 0;
    virtual void OnInterstitialAdClose(const std::string& placementId) = 0;
};

}  // namespace vellmoor::sdk
