// The device services of this subsystem in the play harness: the connectivity probe's answer
// (`online true|false`, any time; a scripted HTTP client stands in for the network unless the
// run has provided the real one), the
// notification intent the application was opened with (`opened_by_push ID`, before start), and
// the snapshot's "notifications" field (the scheduled reminders).
#pragma once

namespace engine {
class SimRegistry;
}

namespace vellmoor::sim {

class ContentSim final {
public:
    ContentSim() = delete;
    /// Registers the commands and the section, and wraps the composition registered so far so
    /// that every cold start first provides the scripted probe and the opening intent.
    static void Register(engine::SimRegistry& registry);
};

}  // namespace vellmoor::sim
