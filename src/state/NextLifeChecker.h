// The lives refill task. Started once by GlobalGameData::Init on a task host (it survives scene
// loads) and running for the life of the process, it wakes once a second of real time, so a
// paused game (time scale 0) keeps refilling.
//
// Below the cap it first catches up every life earned while the game was closed, each on its
// own schedule (the date moves one refill period per life, so it ends in the future unless the
// cap stopped it), then fires OnNextLifeSecsChanged with the seconds left. At the cap nothing is
// fired; the next countdown starts when a life is lost from the full stock.
#pragma once

#include "engine/task/Task.h"

#include <string>

namespace vellmoor::state {

class NextLifeChecker final {
public:
    NextLifeChecker() = delete;

    /// Starts the refill task on a fresh task host.
    static engine::TaskHandle Start();
    static engine::Task Run();
    /// Minutes and seconds of a countdown, two digits each ("{0:D2}:{1:D2}"); hours dropped.
    static std::string CountdownText(double seconds);
};

}  // namespace vellmoor::state
