/*
 * Wires the popup's buttons once in Awake, but sets up its switches anew in each Show. A flip of
 * the vibration switch goes first to analytics and then to GlobalGameData, from which the next
 * Show reads it back. OnDestroy takes this object off every button and switch event before the
 * base class cleans up.
 */
#include "src/ui/OptionsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/BuildSetting.h"
#include "src/content/GameSettings.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/ToggleBtn.h"

namespace vellmoor::ui {

namespace {

using Analytics = analytics::GameEventsAnalyticsManager;

Analytics::SettingsStatus status(bool value) {
    return value ? Analytics::SettingsStatus::on : Analytics::SettingsStatus::off;
}

}  // namespace

// Adds a slash only if the host has none at its end. An empty host gets no slash, so the result is
// then the bare PRIVACY_PATH.
std::string OptionsScreen::PrivacyUrl() {
    std::string host = content::BuildSetting(content::GameSettings::PRIVACY_HOST);
    if (!host.empty() && host.back() != '/') host += '/';
    return host + PRIVACY_PATH;
}

void OptionsScreen::Awake() {
    if (okBtn != nullptr) okBtn->OnClickEvent.Add(this, &OptionsScreen::onOkClick);
    if (policyPrivacyBtn != nullptr)
        policyPrivacyBtn->OnClickEvent.Add(this, &OptionsScreen::onPrivacyClick);
    for (engine::GameObject* panel : {restorePurchasesPanelGO, RemoveAdPanelGO}) {
        if (panel != nullptr) panel->SetActive(false);
    }
}

void OptionsScreen::OnDestroy() {
    for (engine::Button* button : {okBtn, policyPrivacyBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    for (ToggleBtn* toggle : {soundsToggle, musicToggle, vibroToggle}) {
        if (toggle != nullptr) toggle->OnValueChangedEvent.RemoveAll(this);
    }
    BaseScreen::OnDestroy();
}

void OptionsScreen::Show() {
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::settings,
                                     Analytics::PopupShowStatus::show);
    if (restorePurchasesBtn != nullptr) restorePurchasesBtn->Owner().SetActive(false);
    // Unsubscribing comes before the SetValue calls below, so whatever they raise can't reach
    // onVibroChanged and be reported as a change made by the player.
    for (ToggleBtn* toggle : {soundsToggle, musicToggle, vibroToggle}) {
        if (toggle != nullptr) toggle->OnValueChangedEvent.RemoveAll(this);
    }
    for (ToggleBtn* toggle : {soundsToggle, musicToggle}) {
        if (toggle == nullptr) continue;
        toggle->SetValue(false);
        toggle->Deactivate(true);
    }
    if (vibroToggle != nullptr) {
        vibroToggle->SetValue(state::GlobalGameData::VibroEnabled());
        // Subscribed only after the stored value is in place, for the same reason.
        vibroToggle->OnValueChangedEvent.Add(this, &OptionsScreen::onVibroChanged);
    }
    showScreen(mBackFadeValue);
}

void OptionsScreen::onOkClick() {
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::settings,
                                     Analytics::PopupShowStatus::close);
    hideScreen();
}

void OptionsScreen::onPrivacyClick() {
    auto& world = GetWorld();
    // The service is asked for only once it is known to exist; without a device the press is
    // logged and nothing opens.
    if (!world.HasService<engine::IDevice>()) {
        engine::Log::Error("[OptionsScreen] no device to open the privacy page");
        return;
    }
    world.Service<engine::IDevice>().OpenUrl(PrivacyUrl());
}

void OptionsScreen::onVibroChanged(bool value) {
    Analytics::SendEvent__settings(Analytics::SettingsTypes::vibro, status(value));
    state::GlobalGameData::SetVibroEnabled(value);
}

}  // namespace vellmoor::ui
