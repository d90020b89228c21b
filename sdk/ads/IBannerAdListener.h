// Callbacks of the banner format, on the main thread. A loaded banner refreshes itself on the
// network's interval while it is shown; each refresh reports success or failure.
#pragma once

#include "sdk/ads/AdError.h"

#include <string>

namespace vellmoor::sdk {

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdLoadFail(const std::string& placementId, const AdError& error) = 0;
    virtual void OnAdImpress(const std::string& placementId) = 0;
    virtual void OnAdClick(const std::string& placementId) = 0;
    virtual void OnAdAutoRefresh(const std::string& placementId) = 0;
    virtual void OnAdAutoRefreshFail(const std::string& placementId, const AdError& error) = 0;
    virtual void OnAdClose(const std::string& placementId) = 0;
    virtual void OnAdCloseButtonTapped(const std::string& placementId) = 0;
};

}  // namespace vellmoor::sdk
