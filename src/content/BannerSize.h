// A banner's size in screen pixels.
#pragma once

namespace vellmoor {

struct BannerSize final {
    int Width = 0;
    int Height = 0;
    bool operator==(const BannerSize&) const = default;
};

}  // namespace vellmoor
