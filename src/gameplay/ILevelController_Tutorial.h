// What the hint tutorial needs of the level play: the next hint shows the named item.
#pragma once

#include <string>

namespace vellmoor::gameplay {

class ILevelController_Tutorial {
public:
    virtual ~ILevelController_Tutorial() = default;
    virtual void TutorialSetTutorHintItemName(std::string itemName) = 0;
};

}  // namespace vellmoor::gameplay
