// The popup shown when the level timer runs out: more time (and hints) for a rewarded video, or
// giving up. It only shows the offer and reports the buttons; the caller runs the video, grants
// the reward and hides the screen. The video button can report again after a cancelled video
// (the callback stays); the close button reports once and leaves the screen open for the caller
// to hide. The time and hint rewards are the bomb-mode ones in a bomb-mode level. While open,
// the video button is registered with the connectivity check: it cannot be pressed offline.
// The layout registers the screen with the UI manager; a destroyed screen unregisters itself.
#pragma once

#include <functional>
#include <string>

#include "src/state/ScreenButtons.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/UIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class AddTimeScreen final : public BaseScreen, public UIManager::IAddTimeScreen {
public:
    using BtnTypes = state::AddTimeBtnTypes;

    static constexpr const char* GET_BTN_KEY_PREFIX = "key_addtimescreen_get_btn_";
    /// The help text's key stem: it counts the hints.
    static constexpr const char* HELP_DESCR_KEY = "key_addtimescreen_helpdescr_";

    /// The video button's key for a time reward: the prefix and the plural form (1, 2 or 3).
    static std::string GetBtnKey(int rewardSecs);

    engine::Button* AdsBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Text* adsBtnText = nullptr;
    engine::Text* helpDescrText = nullptr;

    void Show(std::function<void(BtnTypes)> onBtnClickCallback) override;
    engine::Completion<> Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onAdsClick();
    void onCloseClick();

    std::function<void(BtnTypes)> mBtnClickCallback;
};

}  // namespace vellmoor::ui
