#include "src/app/HintMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/ui/MarkPictures.h"

#include <algorithm>

namespace vellmoor::app {

namespace {

const engine::Color RING = engine::Color::FromHex(0xFFE680);
const engine::Color RING_EDGE = engine::Color::FromHex(0x2A1A05, 0.8f);
const engine::Color GLOW = engine::Color::FromHex(0xFFD040, 0.95f);
constexpr float GLOW_LOW_ALPHA = 0.5f;
// The glow reaches this far past the item's larger side, in units of that side.
constexpr float GLOW_REACH = 2.2f;
constexpr float GLOW_SPRITE_UNITS = 128.0f;
constexpr float GLOW_MIN_SCALE = 1.5f;

// The item a hint is showing: the one in search whose shake runs.
const gameplay::HOGameHiddenItem* shakenItem() {
    const auto* scene = gameplay::HOGameSceneManager::Instance();
    if (scene == nullptr) return nullptr;
    for (const auto* item : scene->ActiveItemsInSearch()) {
        if (item->IsShaking()) return item;
    }
    return nullptr;
}

engine::SpriteRenderer& layer(engine::World& world, engine::GameObject& parent, const char* name,
                              std::shared_ptr<const engine::Sprite> sprite, engine::Color color, int order) {
    auto& object = world.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    return renderer;
}

}  // namespace

engine::GameObject& HintMarker::Build(engine::World& world) {
    engine::GameObject& marker = world.CreateObject("hintParticles");
    Parts parts;
    parts.Glow = &layer(world, marker, "glow", ui::MarkPictures::Glow(), GLOW, SORTING_ORDER);
    parts.RingEdge = &layer(world, marker, "ringEdge", tutorial::tutorplacement::RoundSprite("hint_ring_edge", 16.0f),
                            RING_EDGE, SORTING_ORDER + 1);
    // The bright band lies in the middle of the dark one and grows with it.
    parts.Ring = &layer(world, parts.RingEdge->Owner(), "ring", tutorial::tutorplacement::RoundSprite("hint_ring", 8.0f), RING,
                        SORTING_ORDER + 2);
    parts.Ring->GetTransform().SetLocalScale({0.92f, 0.92f, 1.0f});
    marker.AddComponent<HintMarker>(parts);
    marker.SetActive(false);
    return marker;
}

void HintMarker::OnEnable() {
    mSeq.Kill();
    if (mParts.Ring == nullptr || mParts.RingEdge == nullptr) return;
    auto& tweens = GetWorld().Tweens();
    auto& rings = mParts.RingEdge->GetTransform();
    mSeq = tweens.CreateSequence();
    for (int i = 0; i < RINGS; ++i) {
        mSeq.AppendCallback([this, &rings] {
            rings.SetLocalScale({START_SCALE, START_SCALE, 1.0f});
            mParts.Ring->SetAlpha(1.0f);
            mParts.RingEdge->SetAlpha(RING_EDGE.A);
        });
        mSeq.Append(tweens.Scale(rings, END_SCALE, RING_SECONDS).SetEase(engine::Ease::OutSine));
        mSeq.Join(tweens.Fade(*mParts.Ring, 0.0f, RING_SECONDS));
        mSeq.Join(tweens.Fade(*mParts.RingEdge, 0.0f, RING_SECONDS));
    }
    if (mParts.Glow != nullptr) {
        // The glow lies just behind the item, so the item itself stays clear, and reaches past
        // it in proportion to its size.
        float scale = GLOW_SCALE;
        if (const auto* item = shakenItem()) {
            if (const auto* renderer = item->Owner().GetComponent<engine::SpriteRenderer>()) {
                mParts.Glow->SetSortingOrder(renderer->SortingOrder() - 1);
            }
            // A small item still gets a glow the eye finds zoomed out.
            scale = std::max(GLOW_MIN_SCALE, std::max(item->Width(), item->Height()) * GLOW_REACH / GLOW_SPRITE_UNITS);
        } else {
            mParts.Glow->SetSortingOrder(SORTING_ORDER);
        }
        mParts.Glow->GetTransform().SetLocalScale({scale, scale, 1.0f});
        // It breathes once a ring, from full down to a low light and back.
        mParts.Glow->SetAlpha(GLOW.A);
        for (int i = 0; i < RINGS; ++i) {
            const float at = static_cast<float>(i) * RING_SECONDS;
            mSeq.Insert(at, tweens.Fade(*mParts.Glow, GLOW_LOW_ALPHA, RING_SECONDS * 0.5f).SetEase(engine::Ease::InOutSine));
            mSeq.Insert(at + RING_SECONDS * 0.5f, tweens.Fade(*mParts.Glow, GLOW.A, RING_SECONDS * 0.5f).SetEase(engine::Ease::InOutSine));
        }
    }
    mSeq.SetOwner(*this);
    mSeq.OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace vellmoor::app
