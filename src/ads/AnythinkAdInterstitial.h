// The interstitial ad object. A show closed by the network is Watched.
#pragma once

#include "sdk/ads/IInterstitialAdListener.h"
#include "src/ads/AnythinkFullScreenAd.h"

namespace vellmoor::ads {

// The base class drives loading and showing and reaches the interstitial side of the network
// through the private overrides. The network answers through the listener methods, which feed the
// base class's load and show state.
class AnythinkAdInterstitial final : public AnythinkFullScreenAd, public sdk::IInterstitialAdListener {
public:
    AnythinkAdInterstitial();

    // Wraps the callback to log the end of the show; an empty callback is allowed.
    void ShowAd(IAdsProvider::CompleteShowCallback completeShowCallback) override;

    void OnInterstitialAdLoaded(const std::string& placementId) override;
    void OnInterstitialAdLoadFail(const std::string& placementId, const sdk::AdError& error) override;
    void OnInterstitialAdShow(const std::string& placementId) override;
    void OnInterstitialAdFailedToShow(const std::string& placementId, const sdk::AdError& error) override;
    void OnInterstitialAdStartPlayingVideo(const std::string& placementId) override;
    void OnInterstitialAdEndPlayingVideo(const std::string& placementId) override;
    void OnInterstitialAdFailedToPlayVideo(const std::string& placementId, const sdk::AdError& error) override;
    void OnInterstitialAdClick(const std::string& placementId) override;
    void OnInterstitialAdClose(const std::string& placementId) override;

private:
    void setListener(sdk::IAdNetwork& network, bool attach) override;
    std::string initLine() const override;
    std::string loadLine(double delaySeconds) const override;
    // Used only when the show ended without an error. This class never writes mShowRes, so a
    // failed show answers with the NotReady that showTask set at its start.
    AdShowResTypes closedResult() const override { return AdShowResTypes::Watched; }
};

}  // namespace vellmoor::ads
