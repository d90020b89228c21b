#include "src/app/HintMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "src/tutorial/TutorPlacement.h"

namespace vellmoor {

namespace {

const engine::Color RING = engine::Color::FromHex(0xFFE680);

}  // namespace

engine::GameObject& HintMarker::Build(engine::World& world) {
    engine::GameObject& marker = world.CreateObject("hintParticles");
    auto& ring = marker.AddComponent<engine::SpriteRenderer>(game::tutorplacement::RoundSprite("hint_ring", 8.0f));
    ring.SetColor(RING);
    ring.SetSortingOrder(SORTING_ORDER);
    marker.AddComponent<HintMarker>(&ring);
    marker.SetActive(false);
    return marker;
}

void HintMarker::OnEnable() {
    mSeq.Kill();
    if (mRing == nullptr) return;
    auto& tweens = GetWorld().Tweens();
    auto& transform = GetTransform();
    mSeq = tweens.CreateSequence();
    for (int i = 0; i < RINGS; ++i) {
        mSeq.AppendCallback([this, &transform] {
            transform.SetLocalScale({START_SCALE, START_SCALE, 1.0f});
            mRing->SetAlpha(1.0f);
        });
        mSeq.Append(tweens.Scale(transform, END_SCALE, RING_SECONDS).SetEase(engine::Ease::OutSine));
        mSeq.Join(tweens.Fade(*mRing, 0.0f, RING_SECONDS));
    }
    mSeq.SetOwner(*this);
    mSeq.OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace vellmoor
