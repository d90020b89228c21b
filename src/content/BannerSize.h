// A banner's size in screen pixels.
#pragma once

namespace vellmoor::content {

struct BannerSize final {
    int Width = 0;
    int Height = 0;
    bool operator==(const BannerSize&) const = default;
};

}  // namespace vellmoor::content
