// The contract of an ad network adapter, as the ads manager uses it.
//
// ShowAd calls its callback exactly once when the show ends, on the main thread, with the
// outcome and an error message (empty unless the show failed).
#pragma once

#include "src/ads/AdShowResTypes.h"
#include "src/ads/AdTypes.h"
#include "src/ads/PlacementId.h"

#include <functional>
#include <string>

namespace vellmoor::ads {

class IAdsProvider {
public:
    using CompleteShowCallback = std::function<void(AdShowResTypes, const std::string&)>;

    virtual ~IAdsProvider() = default;
    /// The last load error code of that kind of ad; empty if none.
    virtual std::string GetErrorCode(AdTypes needAdType) = 0;
    virtual void Init() = 0;
    virtual bool AdIsReady(PlacementId needPlacement, AdTypes needAdType) = 0;
    virtual void ShowAd(PlacementId needPlacement, AdTypes needAdType, CompleteShowCallback completeShowCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace vellmoor::ads
