/*
 * Turns pointer positions and direct calls into a constrained value, and shows that value by
 * moving the fill's anchors. A press or drag is mapped into the slider's own rectangle, becomes a
 * share from 0 to 1, and goes through SetNormalizedValue to SetValue, which notifies listeners.
 * Changes to the value, range, direction or fill end in updateFill, so the picture follows the
 * state.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>

namespace engine {

float Slider::constrain(float value) const {
    const float v = Clamp(value, mMin, mMax);
    return mWholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    const float v = constrain(value);
    // Compared after constraining, so a drag held past the end fires nothing more: in a range 0..1
    // at 1, SetValue(5) becomes 1 and returns here.
    if (v == mValue) return;
    SetValueWithoutNotify(v);
    OnValueChangedEvent.Invoke(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
    mValue = constrain(value);
    updateFill();
}

void Slider::SetRange(float min, float max) {
    if (max < min) std::swap(min, max);
    mMin = min;
    mMax = max;
    const float before = mValue;
    mValue = constrain(mValue);
    // Needed even when the value stays the same: 5 fills half of 0..10 but a quarter of 0..20.
    updateFill();
    if (mValue != before) OnValueChangedEvent.Invoke(mValue);
}

void Slider::SetWholeNumbers(bool whole) {
    mWholeNumbers = whole;
    SetValue(mValue);
}

float Slider::NormalizedValue() const { return mMax > mMin ? (mValue - mMin) / (mMax - mMin) : 0.0f; }

void Slider::SetNormalizedValue(float normalized) { SetValue(Lerp(mMin, mMax, Clamp01(normalized))); }

void Slider::SetDirection(Direction direction) {
    mDirection = direction;
    updateFill();
}

void Slider::SetFillRect(RectTransform* fill) {
    mFill = fill;
    updateFill();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) setFromPointer(event.Position);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) setFromPointer(event.Position);
}

void Slider::setFromPointer(Vec2 screen) {
    const RectTransform* own = Owner().GetComponent<RectTransform>();
    if (own == nullptr) return;
    const Affine2 toScreen = own->LocalToScreen();
    // A transform scaled to nothing has no inverse, so the pointer can't be mapped and the value
    // stays.
    if (toScreen.Determinant() == 0.0f) return;
    const Vec2 local = toScreen.Inverse().Apply(screen);
    const Rect r = own->GetRect();
    const bool horizontal = mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft;
    const float extent = horizontal ? r.Width : r.Height;
    if (extent <= 0.0f) return;
    float t = horizontal ? (local.X - r.X) / extent : (local.Y - r.Y) / extent;
    // These directions count from the opposite edge: 150 along an extent of 200 is 0.75, which
    // becomes 0.25.
    if (mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::updateFill() const {
    RectTransform* fill = mFill.Get();
    if (fill == nullptr) return;
    const float n = NormalizedValue();
    switch (mDirection) {
        case Direction::LeftToRight: fill->SetAnchors({0.0f, 0.0f}, {n, 1.0f}); break;
        case Direction::RightToLeft: fill->SetAnchors({1.0f - n, 0.0f}, {1.0f, 1.0f}); break;
        case Direction::BottomToTop: fill->SetAnchors({0.0f, 0.0f}, {1.0f, n}); break;
        case Direction::TopToBottom: fill->SetAnchors({0.0f, 1.0f - n}, {1.0f, 1.0f}); break;
    }
}

}  // namespace engine
