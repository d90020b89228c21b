// The ads in the play harness: the simulated ad network each cold start gets, the `ads`
// commands that configure it, and the snapshot's "ads" field.
//
//   ads sdk ok|fail              whether the network's start succeeds (before start)
//   ads fill KIND true|false     whether loads of a kind fill (before start)
//   ads load_seconds KIND X      how long a load of a kind takes (before start)
//   ads next ACTION              what the viewer does with the next advert (any time)
// KIND is rewarded, interstitial or banner; ACTION is watch, cancel, click, click_reward or
// fail. The snapshot's "ads" holds the shows the ads manager finished ("placement", "kind",
// "result") and whether the banner is on screen.
#pragma once

namespace engine {
class SimRegistry;
}

namespace vellmoor::sim {

class AdsSim final {
public:
    AdsSim() = delete;
    /// Registers the commands and the section, and wraps the composition registered so far so
    /// that every cold start first provides the configured network.
    static void Register(engine::SimRegistry& registry);
};

}  // namespace vellmoor::sim
