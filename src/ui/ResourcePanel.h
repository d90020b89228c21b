// A HUD panel that screens show and hide around themselves by reference count (the lives and
// the coins panels). Show adds a request and, when hidden, slides the panel in from its hidden
// position to its shown one (0.4 s); Hide(false) drops a request and slides the panel out
// (0.3 s, deactivating it at the end) once none is left; Hide(true) slides it out whatever the
// count and resets the count. Hide on a hidden panel only drops a request, so unpaired hides
// can take the count below zero; only a forced hide resets it. The panel starts hidden, placed
// at its hidden position and inactive. EnableBtns makes its buttons interactable or not.
// ShiftX moves both places sideways, for a layout that keeps the panel to a part of the screen
// (beside an ultra-wide screen's side panel); ShownScreenRect tells the HUD where the panel
// stands once shown, so that nothing of the HUD lies under it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace vellmoor::ui {

class IncrementAnim;

class ResourcePanel : public engine::Component {
public:
    enum class State : std::int32_t { Showed = 0, Hided = 1 };

    static constexpr float SHOW_SECS = 0.4f;
    static constexpr float HIDE_SECS = 0.3f;

    /// The panel's buttons (the plus button first).
    std::vector<engine::Button*> buttons;
    /// Anchored positions of the panel when hidden and shown.
    engine::Vec2 hidePos;
    engine::Vec2 showPos;
    /// The floating label of count changes; optional.
    IncrementAnim* incrementAnim = nullptr;

    void Show();
    void Hide(bool forceHide);
    void EnableBtns(bool enable);
    /// Stops the running slide where it is.
    void Kill();
    /// Whether the first (plus) button is interactable.
    bool InteractionEnabled() const;
    /// Moves the shown and hidden places dx units sideways from showPos and hidePos; a panel
    /// that is shown and still stands there at once.
    void ShiftX(float dx);
    float ShiftedX() const { return mShiftX; }
    /// The panel's rectangle on the screen at its shown place (wherever it is sliding now).
    engine::Rect ShownScreenRect() const;
    int Requests() const { return mShowReqs; }
    State ShowState() const { return mShowState; }
    bool IsShown() const { return mShowState == State::Showed; }

    void Awake() override;

private:
    void slide(engine::Vec2 to, float secs, bool deactivateAtEnd);
    engine::Vec2 shownAt() const { return {showPos.X + mShiftX, showPos.Y}; }
    engine::Vec2 hiddenAt() const { return {hidePos.X + mShiftX, hidePos.Y}; }

    int mShowReqs = 0;
    State mShowState = State::Hided;
    engine::Sequence mSeq;
    engine::RectTransform* mRt = nullptr;
    float mShiftX = 0.0f;
};

}  // namespace vellmoor::ui
