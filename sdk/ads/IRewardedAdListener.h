// Callbacks of the rewarded-video format, on the main thread. A shown video reports, in order:
// show and play start; then any clicks; play end and the reward if it was watched to the end;
// and the close. A play failure is reported instead of the play end, and whether a close
// follows it is up to the network.
#pragma once

#include "sdk/ads/AdError.h"

#include <string>

namespace vellmoor::sdk {

class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    virtual void OnRewardedVideoAdLoaded(const std::string& placementId) = 0;
    virtual void OnRewardedVideoAdLoadFail(const std::string& placementId, const AdError& error) = 0;
    virtual void OnRewardedVideoAdShow(const std::string& placementId) = 0;
    virtual void OnRewardedVideoAdShowFail(const std::string& placementId, const AdError& error) = 0;
    virtual void OnRewardedVideoAdPlayStart(const std::string& placementId) = 0;
    virtual void OnRewardedVideoAdPlayEnd(const std::string& placementId) = 0;
    virtual void OnRewardedVideoAdPlayFail(const std::string& placementId, const AdError& error) = 0;
    virtual void OnRewardedVideoAdPlayClicked(const std::string& placementId) = 0;
    virtual void OnReward(const std::string& placementId) = 0;
    virtual void OnRewardedVideoAdClosed(const std::string& placementId) = 0;
};

}  // namespace vellmoor::sdk
