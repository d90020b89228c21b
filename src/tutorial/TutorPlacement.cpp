/*
 * Converts between screen pixels and a parent's local space, moves elements there, and draws round
 * sprites in code. To put an element on a screen point, pass the result of ScreenToParentLocal to
 * PlaceAtParentLocal with the same element, since both work in its parent's space.
 */
#include "src/tutorial/TutorPlacement.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vellmoor::tutorial::tutorplacement {

engine::Vec2 ScreenToParentLocal(const engine::RectTransform& element, engine::Vec2 screen) {
    const auto* parent = element.ParentRect();
    if (parent == nullptr) return screen;
    return parent->LocalToScreen().Inverse().Apply(screen);
}

void PlaceAtParentLocal(engine::RectTransform& element, engine::Vec2 localPoint) {
    // The anchored position is measured from the anchors, the local position from the parent's
    // pivot; moving both by the same amount works for any anchors.
    element.SyncTransform();
    const auto current = element.GetTransform().LocalPosition();
    // With the anchored position at (10, 20), the local one at (-40, 0) and a target of (0, 0),
    // the result is (50, 20).
    element.SetAnchoredPosition(element.AnchoredPosition() + (localPoint - engine::Vec2{current.X, current.Y}));
}

engine::Vec2 PivotOnScreen(const engine::RectTransform& element) {
    return element.LocalToScreen().Apply({0.0f, 0.0f});
}

// Makes a white disc, or a ring when ringWidth is above 0; only alpha varies.
std::shared_ptr<const engine::Sprite> RoundSprite(const std::string& name, float ringWidth) {
    constexpr int SIDE = 96;
    constexpr float OUTER = SIDE * 0.5f - 1.0f;
    engine::Texture::Bytes rgba(static_cast<std::size_t>(SIDE * SIDE * 4), 255);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // The half pixel measures from the pixel's centre.
            const float d = std::hypot(x + 0.5f - SIDE * 0.5f, y + 0.5f - SIDE * 0.5f);
            // OUTER is 47: full up to 46, then fading to nothing at 47, which smooths the edge.
            float coverage = std::clamp(OUTER - d, 0.0f, 1.0f);
            // A width of 8 clears everything within 39 and is full from 40.
            if (ringWidth > 0.0f) coverage *= std::clamp(d - (OUTER - ringWidth), 0.0f, 1.0f);
            rgba[static_cast<std::size_t>((y * SIDE + x) * 4 + 3)] = static_cast<std::uint8_t>(coverage * 255.0f);
        }
    }
    return engine::Sprite::Create(engine::Texture::FromPixels(name, SIDE, SIDE, std::move(rgba)));
}

}  // namespace vellmoor::tutorial::tutorplacement
