/*
 * Flies a copy of a sprite along a curve into a list slot. Launch builds the object, works out the
 * end scale and position, and drives both through one tween from 0 to 1, using ArcPoint for the
 * place. The component added to the object holds the sequence, so destroying the object early
 * stops the tween that writes to it.
 */
#include "src/gameplay/FoundItemFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/ItemPreviewImage.h"

#include <algorithm>
#include <cmath>

namespace vellmoor::gameplay {

// A quadratic curve whose control point is raised above the midpoint. From (0, 0) to (100, 0) the
// control is (50, 35), and at t = 0.5 the point is (50, 17.5), half the bow.
engine::Vec2 FoundItemFlight::ArcPoint(engine::Vec2 a, engine::Vec2 b, float t) {
    const engine::Vec2 way = b - a;
    const float length = std::hypot(way.X, way.Y);
    const engine::Vec2 control = (a + b) * 0.5f + engine::Vec2{0.0f, length * ARC_BOW};
    const float u = 1.0f - t;
    return a * (u * u) + control * (2.0f * u * t) + b * (t * t);
}

void FoundItemFlight::Launch(engine::RectTransform& panel, const ItemPreviewImage& slot,
                             std::shared_ptr<const engine::Sprite> sprite, engine::Vec2 from, float fromScale) {
    auto* slotRect = slot.Owner().GetComponent<engine::RectTransform>();
    if (slotRect == nullptr || sprite == nullptr) return;
    auto& world = panel.Owner().GetWorld();
    auto& object = world.CreateObject("FoundItemFlight", &panel.Owner());
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    image.SetSprite(sprite);
    image.SetNativeSize();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(from);
    object.GetTransform().SetLocalScale({fromScale, fromScale, 1.0f});

    const engine::Vec2 native = rect.SizeDelta();
    const engine::Vec2 box = slotRect->SizeDelta();
    // The smaller ratio fits the picture into the slot and keeps its shape: 200 by 100 into 80 by
    // 80 gives 0.4. An empty size gives 0 instead of a division by zero.
    const float toScale = native.X > 0.0f && native.Y > 0.0f ? std::min(box.X / native.X, box.Y / native.Y) : 0.0f;
    // Used as it stands, so the slot has to be anchored like the copy, from the panel's centre.
    const engine::Vec2 to = slotRect->AnchoredPosition();

    auto& flight = object.AddComponent<FoundItemFlight>();
    auto& tweens = world.Tweens();
    flight.mSeq = tweens.CreateSequence();
    auto* transform = &object.GetTransform();
    auto* moved = &rect;
    flight.mSeq.Append(tweens
                           .To([] { return 0.0f; },
                               [moved, transform, from, to, fromScale, toScale](float t) {
                                   moved->SetAnchoredPosition(ArcPoint(from, to, t));
                                   const float s = fromScale + (toScale - fromScale) * t;
                                   transform->SetLocalScale({s, s, 1.0f});
                               },
                               1.0f, ItemPreviewImage::CLOSE_SECONDS)
                           .SetEase(engine::Ease::InOutSine));
    flight.mSeq.SetOwner(flight);
    flight.mSeq.OnComplete([&world, &object] { world.Destroy(object); });
}

}  // namespace vellmoor::gameplay
