// A found item's copy that flies from where it lay in the scene to its slot of the search list,
// along an arc that bows upwards, shrinking to the slot's picture size. It takes the slot's own
// closing time, so the slot's tick appears as the copy lands; then the copy removes itself.
// It only looks: the find, the slot's closing and the level's flow never wait for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <memory>

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace vellmoor::gameplay {

class ItemPreviewImage;

class FoundItemFlight final : public engine::Component {
public:
    /// How far the arc bows out, as a share of the way's length.
    static constexpr float ARC_BOW = 0.35f;

    /// Starts a copy of sprite on panel (the search list the slot belongs to) at from (the
    /// panel's local space, from its centre) and scale fromScale, flying to slot.
    static void Launch(engine::RectTransform& panel, const ItemPreviewImage& slot,
                       std::shared_ptr<const engine::Sprite> sprite, engine::Vec2 from, float fromScale);

    /// The point of the arc at t (0 to 1) from a to b.
    static engine::Vec2 ArcPoint(engine::Vec2 a, engine::Vec2 b, float t);

    void OnDestroy() override { mSeq.Kill(); }

private:
    engine::Sequence mSeq;
};

}  // namespace vellmoor::gameplay
