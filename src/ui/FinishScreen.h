// The popup after a won level: the star score and the time left, the coins each earned counted
// up, and two ways out — the multiply button (a rewarded video, placement victory_x3) and the
// close button (the plain reward). Either way the coins fly to the coins panel before they are
// credited, the screen closes, and only then is the caller told which way was taken, once.
//
// The next-level interstitial is offered either while the screen opens (when the configuration
// allows it and a draw from {0, 1} gives 0) or after the plain reward is taken, never both; the
// multiply path offers none. With the configuration's close-button delay on, the close button
// pops in 2 s after the multiply button has. A cancelled or missing video re-enables both
// buttons and credits nothing. The multiply path credits the multiplied sum — the number the
// button shows. An opening reports through its completion; a new one before the report calls the
// earlier off. The layout registers the screen with the UI manager; a destroyed screen
// unregisters itself.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/state/ScreenButtons.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/UIManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class FinishScreenCloseBtn;
class FinishScreenDoubleRewardBtn;
class FinishScreenRewardCoinsCountText;
class RewardCoinImg;
class StarBurst;

class FinishScreen final : public BaseScreen, public UIManager::IFinishScreen {
public:
    using BtnTypes = state::FinishBtnTypes;

    static constexpr const char* DESCR_KEY = "key_finishscreen_descr";
    static constexpr const char* TIME_FORMAT = "{0:D1}:{1:D2}";
    static constexpr float CLOSE_BTN_DELAY_SECS = 2.0f;

    /// The remaining time as minutes and two-digit seconds; hours are dropped.
    static std::string TimeText(int seconds);

    engine::Text* descrText = nullptr;
    engine::Button* doubleRewardBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    FinishScreenDoubleRewardBtn* doubleRewardAnim = nullptr;
    FinishScreenCloseBtn* closeBtnAnim = nullptr;
    engine::Text* starsCountText = nullptr;
    FinishScreenRewardCoinsCountText* starsRewardCoinsText = nullptr;
    engine::Text* timerCountText = nullptr;
    FinishScreenRewardCoinsCountText* timerRewardCoinsText = nullptr;
    RewardCoinImg* starCoinsImgTr = nullptr;
    RewardCoinImg* timerCoinsImgTr = nullptr;
    /// The time row's group: hidden, with its coins, on a level without a countdown. Optional.
    engine::CanvasGroup* timerRow = nullptr;
    /// Stars thrown out of the star score as its coins count up. Optional.
    StarBurst* starsBurst = nullptr;

    bool IsActive() const override;
    engine::Completion<BtnTypes> Show(std::function<void()> onShowCallback,
                                      std::function<void()> onStartHideCallback) override;

    void Awake() override;
    void OnDestroy() override;

private:
    /// Whether the time row is shown (the level has a countdown).
    bool showsTime() const;
    engine::Task opening();
    engine::Task multiply();
    engine::Task plainReward();
    void onDoubleClick();
    void onCloseClick();
    void setButtonsInteractable(bool interactable);
    // Credits, closes and reports; offerNextLevelAd only on the plain path without the opening ad.
    void finish(bool needDouble, bool offerNextLevelAd);
    void report(BtnTypes result);

    std::optional<engine::Completer<BtnTypes>> mResult;
    std::function<void()> mOnStartHideCallback;
    std::function<void()> mOnShowCallback;
    bool mAdShowed = false;
};

}  // namespace vellmoor::ui
