// A HUD panel that screens show and hide around themselves by reference count (the lives and
// the coins panels): each Show adds one request, Hide(false) removes one and hides the panel
// only when none is left, Hide(true) hides it at once and forgets every request. EnableBtns
// makes its buttons interactable or not. The panel starts hidden.
#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Button;
}

namespace vellmoor::ui {

class ResourcePanel : public engine::Component {
public:
    /// The panel's buttons (the plus button first).
    std::vector<engine::Button*> buttons;

    void Show();
    void Hide(bool forceHide);
    void EnableBtns(bool enable);
    /// Whether the first (plus) button is interactable.
    bool InteractionEnabled() const;
    int Requests() const { return mShowReqs; }
    bool IsShown() const { return mShowReqs > 0; }

    void Awake() override;

private:
    int mShowReqs = 0;
};

}  // namespace vellmoor::ui
