// The popup shown when the bomb of a bomb-mode level explodes: defusing it (and hints) for a
// rewarded video, or giving up. The video button reports and keeps the callback, so it can be
// pressed again after a cancelled video; the caller hides the screen after a rescue. The close
// button closes the screen itself, through the UI manager as any hide, and reports once it has
// gone. While open, the video button is registered with the connectivity check: it cannot be
// pressed offline.
// The layout registers the screen with the UI manager; a destroyed screen unregisters itself.
#pragma once

#include <functional>

#include "src/state/ScreenButtons.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/UIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class BombScreen final : public BaseScreen, public UIManager::IBombScreen {
public:
    using BtnTypes = state::BombBtnTypes;

    /// The help text's key stem: it counts the hints.
    static constexpr const char* HELP_DESCR_KEY = "key_bombscreen_helpdescr_";

    engine::Button* adBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Text* helpDescrText = nullptr;

    void Show(std::function<void(BtnTypes)> onBtnClick) override;
    engine::Completion<> Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onAdClick();
    void onCloseClick();

    std::function<void(BtnTypes)> mOnBtnClickCallback;
};

}  // namespace vellmoor::ui
