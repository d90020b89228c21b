/*
 * Sends a faq popup event, then shows or hides the panel through BaseScreen; a click on OK leads
 * to the close event.
 */
#include "src/ui/HelpScreen.h"

#include "engine/ui/Button.h"
#include "src/analytics/GameEventsAnalyticsManager.h"

namespace vellmoor::ui {

using Analytics = analytics::GameEventsAnalyticsManager;

void HelpScreen::Awake() {
    if (okBtn != nullptr) okBtn->OnClickEvent.Add(this, &HelpScreen::onOkClick);
}

void HelpScreen::OnDestroy() {
    // The handler is bound to this, so it is dropped before the base class cleans up.
    if (okBtn != nullptr) okBtn->OnClickEvent.RemoveAll(this);
    BaseScreen::OnDestroy();
}

void HelpScreen::Show() {
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::faq,
                                     Analytics::PopupShowStatus::show);
    showScreen(mBackFadeValue);
}

void HelpScreen::onOkClick() {
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::faq,
                                     Analytics::PopupShowStatus::close);
    hideScreen();
}

}  // namespace vellmoor::ui
