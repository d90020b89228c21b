// The hint's marker in the scene: rings that grow from the hinted item's centre and fade, one
// after another, then the marker hides itself. The level play moves it to the item and
// activates it again for every hint; each activation starts the rings over.
//
// It lives outside the scene bundle (scenes come and go), in scene units, drawn above every
// item of the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

namespace vellmoor {

class HintMarker final : public engine::Component {
public:
    static constexpr int RINGS = 3;
    static constexpr float RING_SECONDS = 0.6f;
    static constexpr float START_SCALE = 0.6f;
    static constexpr float END_SCALE = 2.2f;
    /// Above the scene's items and patches.
    static constexpr int SORTING_ORDER = 30000;

    explicit HintMarker(engine::SpriteRenderer* ring) : mRing(ring) {}

    /// Builds the marker's object, hidden.
    static engine::GameObject& Build(engine::World& world);

    void OnEnable() override;
    void OnDestroy() override { mSeq.Kill(); }

private:
    engine::SpriteRenderer* mRing;
    engine::Sequence mSeq;
};

}  // namespace vellmoor
