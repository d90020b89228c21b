// How a banner is loaded and where it is shown. Sizes are in screen pixels.
#pragma once

namespace vellmoor::sdk {

enum class BannerOrientation { Portrait, Landscape };
enum class BannerPosition { Bottom, Top };

struct BannerOptions final {
    int Width = 0;
    int Height = 0;
    /// The width an adaptive banner may take.
    int AdaptiveWidth = 0;
    BannerOrientation AdaptiveOrientation = BannerOrientation::Portrait;
};

}  // namespace vellmoor::sdk
