// The timer tutorial: the level timer's glow. It does not hold the game.
#pragma once

namespace vellmoor::gameplay {

class ITimerTutor {
public:
    virtual ~ITimerTutor() = default;
    virtual void StartTutorAnim() = 0;
};

}  // namespace vellmoor::gameplay
