// A value between a minimum and a maximum shown by a fill rectangle, and set by the player
// pressing or dragging along the slider's own rectangle while it is interactable.
//
// The fill rectangle's anchors are set to cover the value's share of its parent along the
// direction (its offsets are left to the layout). Values are clamped to the range and rounded
// when whole numbers are asked for; OnValueChangedEvent fires with the new value whenever it
// changes (SetValueWithoutNotify stays silent). A range with max below min is swapped.
#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "engine/input/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider final : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> OnValueChangedEvent;

    float Value() const { return mValue; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return mMin; }
    float MaxValue() const { return mMax; }
    /// Sets the range and clamps the value into it (notifying when that changes it).
    void SetRange(float min, float max);
    bool WholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// The value's share of the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Direction GetDirection() const { return mDirection; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return mFill.Get(); }
    void SetFillRect(RectTransform* fill);

    void Awake() override { updateFill(); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    float constrain(float value) const;
    void setFromPointer(Vec2 screen);
    void updateFill() const;

    ComponentRef<RectTransform> mFill;
    float mMin = 0.0f;
    float mMax = 1.0f;
    float mValue = 0.0f;
    bool mWholeNumbers = false;
    Direction mDirection = Direction::LeftToRight;
};

}  // namespace engine
