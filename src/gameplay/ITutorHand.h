// What the level play needs of the first level's tapping hand, which the tutorial layer above
// draws: show it looping its tap on the tutorial item, and hide it.
#pragma once

namespace vellmoor::gameplay {

class ITutorHand {
public:
    virtual ~ITutorHand() = default;
    virtual void ShowAnim() = 0;
    virtual void Hide() = 0;
};

}  // namespace vellmoor::gameplay
