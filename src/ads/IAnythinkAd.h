// One ad object of the network adapter, bound to the network placement of its kind.
#pragma once

#include "src/ads/IAdsProvider.h"

#include <string>

namespace vellmoor::ads {

class IAnythinkAd {
public:
    virtual ~IAnythinkAd() = default;
    /// Code of the last failed load; empty after a successful one.
    virtual std::string ErrorCode() const = 0;
    virtual void Init() = 0;
    virtual bool AdIsReady() = 0;
    virtual void ShowAd(IAdsProvider::CompleteShowCallback completeShowCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace vellmoor::ads
