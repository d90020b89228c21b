#include "src/ui/ResourcePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace vellmoor::ui {

void ResourcePanel::Awake() { Owner().SetActive(mShowReqs > 0); }

void ResourcePanel::Show() {
    ++mShowReqs;
    Owner().SetActive(true);
}

void ResourcePanel::Hide(bool forceHide) {
    if (forceHide) {
        mShowReqs = 0;
    } else if (mShowReqs > 0) {
        --mShowReqs;
    }
    if (mShowReqs == 0) Owner().SetActive(false);
}

void ResourcePanel::EnableBtns(bool enable) {
    for (engine::Button* button : buttons) button->SetInteractable(enable);
}

bool ResourcePanel::InteractionEnabled() const { return !buttons.empty() && buttons.front()->Interactable(); }

}  // namespace vellmoor::ui
