/*
 * Drives the loading row with one endlessly looping tween sequence. StartAnim drops any earlier
 * sequence, sets the starting layout through placeDots and builds a single step; the callback at
 * the step's end calls placeDots again, so each loop begins from the same layout.
 */
#include "src/content/ImagePreloader.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor {

namespace {

constexpr float DOT_X[4] = {-24.0f, -8.0f, 8.0f, 24.0f};
constexpr float DOT_SHIFT = 16.0f;

}  // namespace

void ImagePreloader::Start() {
    if (mIsAutoPlay) StartAnim();
}

void ImagePreloader::OnDestroy() { mSeq.Kill(); }

void ImagePreloader::placeDots() {
    for (int i = 0; i < 4; ++i) {
        auto* dot = mDotsTr[static_cast<std::size_t>(i)];
        if (dot == nullptr) continue;
        if (auto* rect = dot->Owner().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({DOT_X[i], rect->AnchoredPosition().Y});
        }
        // Only the fourth dot is scaled and faded, so only its scale and colour need restoring.
        if (i == 3) {
            dot->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            dot->SetColor(engine::Color::White());
        }
    }
}

void ImagePreloader::StartAnim() {
    mSeq.Kill();
    placeDots();
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    // The interval gives the step its full length first, so the callback appended later lands at
    // its end while the tweens are inserted alongside.
    mSeq.AppendInterval(STEP_SECONDS);
    for (int i = 0; i < 4; ++i) {
        auto* dot = mDotsTr[static_cast<std::size_t>(i)];
        auto* rect = dot != nullptr ? dot->Owner().GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        // The shift equals the spacing: the first dot ends at -8, where the second began, so the
        // reset is not seen as a jump.
        const float to = i < 3 ? DOT_X[i] + DOT_SHIFT : DOT_X[0];
        mSeq.Insert(0.0f, tweens.AnchorPos(*rect, {to, rect->AnchoredPosition().Y}, STEP_SECONDS));
        if (i == 3) {
            auto& t = dot->GetTransform();
            mSeq.Insert(0.0f, tweens.Scale(t, 0.7f, 0.2f));
            mSeq.Insert(0.0f, tweens.Fade(*dot, 0.5f, 0.2f));
            // Starting at 0.6 and lasting 0.2, the growth ends together with the 0.8 second step.
            mSeq.Insert(0.6f, tweens.Scale(t, 1.0f, 0.2f));
        }
    }
    mSeq.AppendCallback([this] { placeDots(); });
    mSeq.SetLoops(-1);
    mSeq.SetOwner(*this);
}

void ImagePreloader::StopAnim() {
    if (mSeq.IsActive()) mSeq.Kill();
}

}  // namespace vellmoor
