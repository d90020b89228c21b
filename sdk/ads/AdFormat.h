// The ad formats the simulated mediation network serves.
#pragma once

namespace vellmoor::sdk {

enum class AdFormat { Rewarded = 0, Interstitial = 1, Banner = 2 };

/// "rewarded", "interstitial" or "banner".
const char* AdFormatName(AdFormat format);

}  // namespace vellmoor::sdk
