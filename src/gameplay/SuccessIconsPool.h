// The points labels of finds: the first idle label shows the points; with every label busy
// nothing is shown.
#pragma once

#include <vector>

namespace vellmoor::gameplay {

class FeedbackIcon;

class SuccessIconsPool final {
public:
    explicit SuccessIconsPool(std::vector<FeedbackIcon*> iconsPool) : mIconsPool(std::move(iconsPool)) {}

    /// The label that showed the points, or nullptr when all were busy.
    FeedbackIcon* ShowSuccessIcon(int pointsShow);
    void ResetAll();

private:
    std::vector<FeedbackIcon*> mIconsPool;
};

}  // namespace vellmoor::gameplay
