/*
 * Creates a ring of short-lived star images under the picture's object and animates them with one
 * sequence. Play() clears any earlier burst, builds the stars and adds their tweens; the
 * sequence's end removes them. Disabling the component cuts the burst short through clear(), which
 * kills the sequence and removes the stars itself instead of waiting for that end.
 */
#include "src/ui/StarBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor::ui {

namespace {

constexpr std::string_view STAR_NAME = "burstStar";

}  // namespace

void StarBurst::Play() {
    clear();
    auto* rect = mPicture != nullptr ? mPicture->Owner().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    auto& world = GetWorld();
    auto& tweens = world.Tweens();
    const engine::Vec2 size = rect->SizeDelta();
    // The stars hang from the element itself, so they go with it whatever happens to it.
    engine::GameObject& parent = mPicture->Owner();
    mSeq = tweens.CreateSequence();
    for (int i = 0; i < STARS; ++i) {
        auto& star = world.CreateObject(std::string(STAR_NAME), &parent);
        auto& starRect = star.AddComponent<engine::RectTransform>();
        starRect.SetSizeDelta(size * 0.45f);
        auto& image = star.AddComponent<engine::Image>();
        image.SetSprite(mPicture->GetSprite());
        image.SetColor(mPicture->GetColor());
        image.SetRaycastTarget(false);
        // The half step keeps the stars off the axes: with 8 stars the first flies at 22.5 degrees
        // and the next at 67.5.
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / STARS;
        // Width and height scale separately, so a wide element gets an elliptical ring. For a 100
        // by 100 element the first star ends near (148, 61).
        const engine::Vec2 to = engine::Vec2{std::cos(angle) * size.X, std::sin(angle) * size.Y} * REACH;
        mSeq.Insert(0.0f, tweens.AnchorPos(starRect, to, SECONDS).SetEase(engine::Ease::OutQuad));
        mSeq.Insert(0.0f, tweens.Rotate(star.GetTransform(), i % 2 == 0 ? 180.0f : -180.0f, SECONDS));
        // Fade and shrink start at 0.28 s and last 0.42 s, so they end together with the 0.7 s
        // flight.
        mSeq.Insert(SECONDS * 0.4f, tweens.Fade(image, 0.0f, SECONDS * 0.6f));
        mSeq.Insert(SECONDS * 0.4f, tweens.Scale(star.GetTransform(), 0.3f, SECONDS * 0.6f));
    }
    mSeq.SetOwner(*this);
    mSeq.OnComplete([this] { removeStars(); });
}

void StarBurst::OnDisable() { clear(); }

void StarBurst::clear() {
    mSeq.Kill();
    removeStars();
}

void StarBurst::removeStars() {
    if (mPicture == nullptr) return;
    // Collected first and destroyed afterwards, so the child list is not walked while objects are
    // being destroyed. Stars are recognised by name; the element's other children stay.
    std::vector<engine::GameObject*> stars;
    for (engine::GameObject* child : mPicture->Owner().Children()) {
        if (child->Name() == STAR_NAME && !child->IsDestroyed()) stars.push_back(child);
    }
    for (engine::GameObject* star : stars) GetWorld().Destroy(*star);
}

}  // namespace vellmoor::ui
