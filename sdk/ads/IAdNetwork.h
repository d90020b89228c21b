// The ad mediation network as the game's adapter sees it: start with the application id and
// key, then per format load, ask whether an ad is ready, show; banners are shown, re-shown and
// hidden. Every result arrives later through a listener, on the main thread, never from inside
// the call that caused it. One listener per format; setting nullptr stops the callbacks (an
// adapter does so before it goes away).
#pragma once

#include "sdk/ads/AdFormat.h"
#include "sdk/ads/BannerOptions.h"
#include "sdk/ads/IAdStartListener.h"
#include "sdk/ads/IBannerAdListener.h"
#include "sdk/ads/IInterstitialAdListener.h"
#include "sdk/ads/IRewardedAdListener.h"

#include <string>

namespace vellmoor::sdk {

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// The network's own diagnostics in the log (never ids or keys).
    virtual void SetLogDebug(bool enabled) = 0;
    virtual void Start(const std::string& appId, const std::string& appKey, IAdStartListener* listener) = 0;
    /// Forgets the start listener (one that goes away before the result arrives).
    virtual void ClearStartListener(IAdStartListener* listener) = 0;

    virtual void SetRewardedListener(IRewardedAdListener* listener) = 0;
    virtual void SetInterstitialListener(IInterstitialAdListener* listener) = 0;
    virtual void SetBannerListener(IBannerAdListener* listener) = 0;

    /// Loads a rewarded or interstitial ad; a load already under way is not repeated.
    virtual void Load(AdFormat format, const std::string& placementId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& placementId) const = 0;
    /// Shows the loaded rewarded or interstitial ad full screen; it is used up by the show.
    virtual void Show(AdFormat format, const std::string& placementId) = 0;

    virtual void LoadBanner(const std::string& placementId, const BannerOptions& options) = 0;
    /// Shows the banner at a position (it appears once loaded).
    virtual void ShowBanner(const std::string& placementId, BannerPosition position) = 0;
    /// Shows a hidden banner again where it was.
    virtual void ReShowBanner(const std::string& placementId) = 0;
    /// Hides the banner; it stays loaded.
    virtual void HideBanner(const std::string& placementId) = 0;
};

}  // namespace vellmoor::sdk
