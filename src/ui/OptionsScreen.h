// The options popup of the start/pause screen: switches for sounds, music and vibration, and a
// link to the privacy policy. Only vibration is live: sounds and music always show off and
// cannot be pressed, as the game keeps them off. Every opening renews the one vibration
// subscription, so opening the screen again never doubles it. The privacy page is the
// configured privacy host followed by a fixed path, handed to the device's browser (which only
// opens addresses of configured hosts). Opening and closing are reported to the game events.
#pragma once

#include <string>

#include "src/ui/BaseScreen.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace vellmoor::ui {

class ToggleBtn;

class OptionsScreen final : public BaseScreen {
public:
    static constexpr const char* PRIVACY_PATH = "vellmoor/privacy_vellmoor.html";

    /// The privacy page's address: the configured host and the fixed path.
    static std::string PrivacyUrl();

    ToggleBtn* soundsToggle = nullptr;
    ToggleBtn* musicToggle = nullptr;
    ToggleBtn* vibroToggle = nullptr;
    engine::Button* restorePurchasesBtn = nullptr;
    engine::Button* okBtn = nullptr;
    engine::Button* policyPrivacyBtn = nullptr;
    engine::GameObject* restorePurchasesPanelGO = nullptr;
    engine::GameObject* RemoveAdPanelGO = nullptr;

    void Show();

    void Awake() override;
    void OnDestroy() override;

private:
    void onOkClick();
    void onPrivacyClick();
    void onVibroChanged(bool value);
};

}  // namespace vellmoor::ui
