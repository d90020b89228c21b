/*
 * Runs the life-lose popup: Show stores the caller's callback and starts the show animation, each
 * press is sent to analytics and then handed to that callback, and Hide plays the closing
 * animation. A press neither closes the screen nor takes a life here; whoever receives the
 * callback must call Hide. The button state is shared between Hide, which switches it off, and
 * OnEnable, which switches it back on.
 */
#include "src/ui/LifeLoseScreen.h"

#include <cstdint>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/InstanceSlot.h"

namespace vellmoor::ui {

namespace {

using Analytics = analytics::GameEventsAnalyticsManager;

}  // namespace

LifeLoseScreen* LifeLoseScreen::Instance() { return InstanceSlot<LifeLoseScreen>::Get(); }

void LifeLoseScreen::SetInstance(LifeLoseScreen* screen) {
    InstanceSlot<LifeLoseScreen>::Set(screen);
}

void LifeLoseScreen::Awake() {
    if (closeBtn != nullptr) closeBtn->OnClickEvent.Add(this, &LifeLoseScreen::onCloseClick);
    if (replayBtn != nullptr) replayBtn->OnClickEvent.Add(this, &LifeLoseScreen::onReplayClick);
}

void LifeLoseScreen::OnEnable() {
    // Undoes the switch-off left by the previous Hide; without it a reopened popup would ignore
    // presses.
    setButtonsInteractable(true);
    if (levelText != nullptr)
        levelText->SetText(content::LocalizationManager::GetLocaFormat(
            TITLE_KEY, {static_cast<std::int64_t>(state::GlobalGameData::Level())}));
}

void LifeLoseScreen::OnDestroy() {
    // Either button may be null when the layout leaves it out, here as in Awake.
    for (engine::Button* button : {closeBtn, replayBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    InstanceSlot<LifeLoseScreen>::ClearIf(this);
    BaseScreen::OnDestroy();
}

engine::Completion<> LifeLoseScreen::Show(
    std::function<void(state::LifeLoseScreenBtnTypes)> onBtnClickCallback) {
    Analytics::SendEvent__life_lose_popup(state::GlobalGameData::Level(),
                                          Analytics::LifeLoseStatusTypes::show);
    // Stored before the animation starts, so an early press already finds it. It replaces the
    // callback of the previous opening and may be empty, in which case presses are only logged to
    // analytics.
    mOnBtnClickCallback = std::move(onBtnClickCallback);
    return showScreen(mBackFadeValue);
}

engine::Completion<> LifeLoseScreen::Hide() {
    setButtonsInteractable(false);
    return hideScreen();
}

void LifeLoseScreen::onCloseClick() {
    Analytics::SendEvent__life_lose_popup(state::GlobalGameData::Level(),
                                          Analytics::LifeLoseStatusTypes::close);
    if (mOnBtnClickCallback) mOnBtnClickCallback(state::LifeLoseScreenBtnTypes::Close);
}

void LifeLoseScreen::onReplayClick() {
    Analytics::SendEvent__life_lose_popup(state::GlobalGameData::Level(),
                                          Analytics::LifeLoseStatusTypes::replay);
    if (mOnBtnClickCallback) mOnBtnClickCallback(state::LifeLoseScreenBtnTypes::Replay);
}

void LifeLoseScreen::setButtonsInteractable(bool interactable) {
    for (engine::Button* button : {closeBtn, replayBtn}) {
        if (button != nullptr) button->SetInteractable(interactable);
    }
}

}  // namespace vellmoor::ui
