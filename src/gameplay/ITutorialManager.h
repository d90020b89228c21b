// What the level play needs of the tutorials: starting the ones the level calls for.
#pragma once

namespace vellmoor::gameplay {

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual void StartTutor() = 0;
};

}  // namespace vellmoor::gameplay
