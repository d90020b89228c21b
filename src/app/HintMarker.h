// The hint's marker in the scene, shown for the whole of the item's shake: a warm glow that
// breathes just behind the hinted item (the one whose shake runs), and rings that grow from its centre and fade, one after another.
// Each ring is a bright band inside a dark one, so it reads over light and dark pictures alike.
// Then the marker hides itself. The level play moves it to the item and activates it again for
// every hint; each activation starts it over.
//
// It lives outside the scene bundle (scenes come and go), in scene units, so it keeps its size
// against the item at any zoom, drawn above every item of the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "src/gameplay/HOGameHiddenItem.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

namespace vellmoor::app {

class HintMarker final : public engine::Component {
public:
    static constexpr int RINGS = 5;
    static constexpr float RING_SECONDS = gameplay::HOGameHiddenItem::SHAKE_SECONDS / RINGS;
    static constexpr float START_SCALE = 0.6f;
    static constexpr float END_SCALE = 2.2f;
    /// The glow's scale when no item is shaking.
    static constexpr float GLOW_SCALE = 2.4f;
    /// Above the scene's items and patches.
    static constexpr int SORTING_ORDER = 30000;

    /// The marker's parts: the glow, the ring's dark band and its bright band.
    struct Parts final {
        engine::SpriteRenderer* Glow = nullptr;
        engine::SpriteRenderer* RingEdge = nullptr;
        engine::SpriteRenderer* Ring = nullptr;
    };

    explicit HintMarker(Parts parts) : mParts(parts) {}

    /// Builds the marker's object, hidden.
    static engine::GameObject& Build(engine::World& world);

    void OnEnable() override;
    void OnDestroy() override { mSeq.Kill(); }

    const Parts& GetParts() const { return mParts; }

private:
    Parts mParts;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::app
