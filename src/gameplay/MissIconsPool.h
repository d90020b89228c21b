// The miss marks of wrong taps: the first idle mark shows; with every mark busy nothing is shown.
#pragma once

#include <vector>

namespace vellmoor::gameplay {

class FeedbackIcon;

class MissIconsPool final {
public:
    explicit MissIconsPool(std::vector<FeedbackIcon*> icons) : mIcons(std::move(icons)) {}

    /// The mark that showed, or nullptr when all were busy.
    FeedbackIcon* ShowMissIcon(bool showPenalty);

private:
    std::vector<FeedbackIcon*> mIcons;
};

}  // namespace vellmoor::gameplay
