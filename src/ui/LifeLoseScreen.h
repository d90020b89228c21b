// The popup shown when a failed level costs a life: replay the level or leave for the start
// screen. It reports every press (the callback stays); the life-loss flow decides, takes the
// life and hides the screen, and hiding makes both buttons non-interactable so nothing is
// pressed during the hide. Each time the screen becomes active its buttons are interactable
// again and the title names the current level. The layout registers the live instance
// (class-wide, so every test starts without one); a destroyed screen unregisters itself.
#pragma once

#include <functional>

#include "engine/task/Completion.h"
#include "src/state/LifeLoseScreenBtnTypes.h"
#include "src/ui/BaseScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class LifeLoseScreen final : public BaseScreen {
public:
    static constexpr const char* TITLE_KEY = "key_lifelose_title";

    /// The live screen, or nullptr.
    static LifeLoseScreen* Instance();
    static void SetInstance(LifeLoseScreen* screen);

    engine::Text* levelText = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* replayBtn = nullptr;

    /// Opens the screen, onBtnClickCallback with every press; reports when the show animation
    /// has ended.
    engine::Completion<> Show(
        std::function<void(state::LifeLoseScreenBtnTypes)> onBtnClickCallback);
    /// Closes the screen; reports once it is gone.
    engine::Completion<> Hide();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void onCloseClick();
    void onReplayClick();
    void setButtonsInteractable(bool interactable);

    std::function<void(state::LifeLoseScreenBtnTypes)> mOnBtnClickCallback;
};

}  // namespace vellmoor::ui
