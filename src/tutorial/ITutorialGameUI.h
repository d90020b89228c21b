// The scripted tutorial sequences the tutorial manager can start.
#pragma once

#include <string>

namespace vellmoor::tutorial {

class ITutorialGameUI {
public:
    virtual ~ITutorialGameUI() = default;
    virtual void StartTutorHint(std::string hintItemName) = 0;
    virtual void StartTutorSilhouette() = 0;
    virtual void StartTutorBomb() = 0;
};

}  // namespace vellmoor::tutorial
