/*
 * Runs one tween sequence per call on a label object that is active only while it plays; both
 * public calls go through play.
 */
#include "src/ui/IncrementAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace vellmoor::ui {

void IncrementAnim::Awake() { mRt = Owner().GetComponent<engine::RectTransform>(); }

void IncrementAnim::OnDisable() {
    // Cut short (its panel slid away): the label must not come back half faded with the panel.
    mSeq.Kill();
    if (counterText != nullptr) counterText->SetAlpha(0.0f);
}

void IncrementAnim::IncreaseAnim(int val) { play(plusColor, val, "+"); }

void IncrementAnim::DecreaseAnim(int val) { play(minusColor, val, "-"); }

void IncrementAnim::play(engine::Color color, int val, const char* sign) {
    // Otherwise the old sequence's last callback would hide the label partway through the new run.
    mSeq.Kill();
    Owner().SetActive(true);
    if (mRt != nullptr) mRt->SetAnchoredPosition(startAnimPos);
    if (counterText == nullptr || mRt == nullptr) return;
    counterText->SetColor(color);  // opaque again after an earlier fade
    counterText->SetText(fmt::format("{}{}", sign, val));
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.AnchorPos(*mRt, endAnimPos, DURATION).SetEase(engine::Ease::OutSine));
    // Joined, so it runs beside the move. At half time the label has gone about 71% of the way but
    // is still about 94% opaque, so it stays readable until late.
    mSeq.Join(tweens.Fade(*counterText, 0.0f, DURATION).SetEase(engine::Ease::InQuart));
    mSeq.AppendCallback([this] { Owner().SetActive(false); });
}

}  // namespace vellmoor::ui
