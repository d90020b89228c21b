/*
 * Plays the victory sequence and turns a button press into a granted reward. Show prepares the
 * widgets and starts opening(), which reveals the amounts and buttons stage by stage before it
 * unlocks the buttons. A press starts multiply() or plainReward(); both lock the buttons and play
 * the coin animations, and both hand over to finish() once a reward is due. finish() grants and
 * saves the reward, hides the screen and reports through mResult. Hiding deactivates the screen,
 * so the steps after it run in completion callbacks instead of tasks.
 */
#include "src/ui/FinishScreen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/AdAwait.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/FinishScreenCloseBtn.h"
#include "src/ui/FinishScreenDoubleRewardBtn.h"
#include "src/ui/FinishScreenRewardCoinsCountText.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/StarBurst.h"

namespace vellmoor::ui {

namespace {

using Analytics = analytics::GameEventsAnalyticsManager;
using ads::AdShowResTypes;
using ads::AdsManager;
using ads::PlacementId;

// Where reward coins land: the coins panel's coin icon, flying under the panel.
struct CoinsTarget final {
    engine::GameObject* Parent = nullptr;
    engine::Vec3 Position;
};

// Empty when there is no panel or no icon; the reward flows then skip the flight and go on to
// finish().
std::optional<CoinsTarget> coinsTarget() {
    CoinsPanel* panel = UIManager::GetCoinsPanel();
    if (panel == nullptr || panel->coinIcon == nullptr) return std::nullopt;
    return CoinsTarget{&panel->Owner(), panel->coinIcon->GetTransform().Position()};
}

// Offers an interstitial if one is ready and waits for its outcome, whatever it is.
engine::Task offerInterstitial(PlacementId placement) {
    // Without a ready ad the task ends here, and the caller's co_await goes on.
    if (!AdsManager::AdIsReady(placement)) co_return;
    co_await AdsManager::ShowAd(placement);
}

}  // namespace

// Splits the seconds into parts, so 125 passes 2 minutes and 5 seconds to the format.
std::string FinishScreen::TimeText(int seconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    return engine::TextFormat::Format(TIME_FORMAT, {static_cast<std::int64_t>(span.Minutes()),
                                                    static_cast<std::int64_t>(span.Seconds())});
}

void FinishScreen::Awake() {
    if (doubleRewardBtn != nullptr)
        doubleRewardBtn->OnClickEvent.Add(this, &FinishScreen::onDoubleClick);
    if (closeBtn != nullptr) closeBtn->OnClickEvent.Add(this, &FinishScreen::onCloseClick);
}

void FinishScreen::OnDestroy() {
    for (engine::Button* button : {doubleRewardBtn, closeBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    UIManager::RegisterFinishScreen(nullptr);
    BaseScreen::OnDestroy();
}

bool FinishScreen::IsActive() const { return Owner().ActiveInHierarchy(); }

// Without a timerRow group the time counts as shown, because there is nothing to hide the row
// with.
bool FinishScreen::showsTime() const { return timerRow == nullptr || !state::GlobalGameData::IsInfiniteTimeMode(); }

void FinishScreen::setButtonsInteractable(bool interactable) {
    for (engine::Button* button : {doubleRewardBtn, closeBtn}) {
        if (button != nullptr) button->SetInteractable(interactable);
    }
}

engine::Completion<FinishScreen::BtnTypes> FinishScreen::Show(
    std::function<void()> onShowCallback, std::function<void()> onStartHideCallback) {
    {
        const engine::CompletionFaults::Teardown calledOff;
        // An earlier Show that is still waiting is called off here. The guard above lives only in
        // this scope, so it does not cover the new completer.
        mResult.reset();
    }
    engine::Completion<BtnTypes> result = mResult.emplace().GetCompletion();
    mOnShowCallback = std::move(onShowCallback);
    mOnStartHideCallback = std::move(onStartHideCallback);
    // Activated before the task is started; showScreen would do it only later, from inside
    // opening().
    Owner().SetActive(true);
    // Locked as well as hidden, because the button animations run before opening() allows a press.
    setButtonsInteractable(false);
    for (engine::Button* button : {doubleRewardBtn, closeBtn}) {
        if (button != nullptr) button->Owner().SetActive(false);
    }
    if (descrText != nullptr) {
        descrText->SetText(content::LocalizationManager::GetLocaFormat(
            DESCR_KEY, {static_cast<std::int64_t>(state::GlobalGameData::Level())}));
    }
    Analytics::SendEvent__offer_show_popup(Analytics::OfferShowPopupTypes::victory_x3);
    // Ends a flow left from an earlier Show, so two tasks never drive the same widgets.
    StopAllTasks();
    StartTask(opening(), "opening");
    return result;
}

engine::Task FinishScreen::opening() {
    const state::RewardData reward = state::GlobalGameData::CalculateRewardData();
    if (starsCountText != nullptr)
        starsCountText->SetText(std::to_string(state::GlobalGameData::StarsScore()));
    if (timerCountText != nullptr)
        timerCountText->SetText(TimeText(state::GlobalGameData::Timer()));
    for (FinishScreenRewardCoinsCountText* label : {starsRewardCoinsText, timerRewardCoinsText}) {
        // Cleared so that amounts from the last level do not show before the count starts.
        if (label != nullptr && label->text != nullptr) label->text->SetText({});
    }
    for (RewardCoinImg* coin : {starCoinsImgTr, timerCoinsImgTr}) {
        if (coin != nullptr) coin->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    // Without a countdown there is no time to show: its row plays its part unseen.
    if (timerRow != nullptr) timerRow->SetAlpha(showsTime() ? 1.0f : 0.0f);

    // Counts finished stages: an animation's end callback adds one, and the task waits for the
    // next threshold. The counter is shared because a callback can outlive a stopped task. The
    // waits need only the raw pointer, as this variable keeps the counter alive as long as the
    // task.
    const auto step = std::make_shared<int>(0);
    const int* s = step.get();
    auto next = [step] { ++*step; };
    showScreen(mBackFadeValue).Then(next);
    co_await engine::WaitUntil{[s] { return *s >= 1; }};
    if (mOnShowCallback) mOnShowCallback();

    mAdShowed = false;
    if (state::GlobalGameData::AdGameNextLevelBeforeIsActive() &&
        GetWorld().GetRandom().Range(0, 2) == 0) {
        // Set when the draw picks the ad, before it is known whether one is ready. plainReward()
        // reads it to decide whether the next-level ad may still be offered.
        mAdShowed = true;
        co_await offerInterstitial(PlacementId::game_next_level_before);
    }

    co_await engine::WaitSeconds{0.1f};
    // Only the timer coin, started 0.1 s later, is waited for; this one gets no callback.
    if (starCoinsImgTr != nullptr) starCoinsImgTr->ShowAnim(nullptr);
    co_await engine::WaitSeconds{0.1f};
    if (timerCoinsImgTr != nullptr) {
        timerCoinsImgTr->ShowAnim(next);
        co_await engine::WaitUntil{[s] { return *s >= 2; }};
    }

    if (starsRewardCoinsText != nullptr)
        starsRewardCoinsText->StartCountAnim(reward.CoinsForStars, nullptr);
    if (starsBurst != nullptr) starsBurst->Play();
    // The counter is set to a fixed value before this stage because earlier widgets may be
    // missing. Without timerCoinsImgTr it would still be 1, the callback would raise it to 2, and
    // the wait for 3 would never end.
    if (timerRewardCoinsText != nullptr) {
        *step = 2;
        timerRewardCoinsText->StartCountAnim(reward.CoinsForTimer, next);
        co_await engine::WaitUntil{[s] { return *s >= 3; }};
    }

    const bool delayClose = state::GlobalGameData::WinpopupCloseButtonDelay();
    // The total covers both parts: a multiplier of 3 with 20 coins for stars and 10 for the timer
    // shows 90.
    const int multiplied = state::GlobalGameData::FinishRewardMultiplierKoeff() *
                           (reward.CoinsForStars + reward.CoinsForTimer);
    *step = 3;
    if (doubleRewardAnim != nullptr) doubleRewardAnim->ShowAnim(multiplied, next);
    // Without the delay both buttons animate together, and only the reward button's animation is
    // waited for.
    if (!delayClose && closeBtnAnim != nullptr) closeBtnAnim->ShowAnim(nullptr);
    if (doubleRewardAnim != nullptr) co_await engine::WaitUntil{[s] { return *s >= 4; }};
    // Unlocked before the close delay, so the multiplied reward can be taken while the close
    // button is still held back.
    if (doubleRewardBtn != nullptr) doubleRewardBtn->SetInteractable(true);
    if (!delayClose) {
        if (closeBtn != nullptr) closeBtn->SetInteractable(true);
        co_return;
    }
    co_await engine::WaitSeconds{CLOSE_BTN_DELAY_SECS};
    *step = 4;
    if (closeBtnAnim != nullptr) {
        closeBtnAnim->ShowAnim(next);
        co_await engine::WaitUntil{[s] { return *s >= 5; }};
    }
    if (closeBtn != nullptr) closeBtn->SetInteractable(true);
}

void FinishScreen::onDoubleClick() { StartTask(multiply(), "multiply"); }

void FinishScreen::onCloseClick() { StartTask(plainReward(), "plainReward"); }

engine::Task FinishScreen::multiply() {
    setButtonsInteractable(false);
    // Starting from NotReady sends a missing ad down the same path as an unrewarded one: nothing
    // is granted, the buttons unlock and the player can choose again.
    AdShowResTypes outcome = AdShowResTypes::NotReady;
    if (AdsManager::AdIsReady(PlacementId::victory_x3)) {
        outcome = co_await AdsManager::ShowAd(PlacementId::victory_x3, state::GlobalGameData::RewardCoinsForDoubleReward());
    }
    if (!AdAwait::Rewarded(outcome)) {
        setButtonsInteractable(true);
        co_return;
    }
    const std::optional<CoinsTarget> target = coinsTarget();
    // Without the animation or a target the flight is skipped, but the reward is still granted
    // below.
    if (doubleRewardAnim != nullptr && target) {
        // Shared with the callback, which may fire after this task was stopped and must not write
        // into a destroyed frame.
        const auto arrived = std::make_shared<bool>(false);
        const bool* a = arrived.get();
        doubleRewardAnim->StartGetRewardAnim(*target->Parent, target->Position,
                                             [arrived] { *arrived = true; });
        co_await engine::WaitUntil{[a] { return *a; }};
    }
    // The second argument is false, so a player who has just seen the rewarded ad gets no
    // interstitial on the way out.
    finish(true, false);
}

engine::Task FinishScreen::plainReward() {
    setButtonsInteractable(false);
    const std::optional<CoinsTarget> target = coinsTarget();
    if (target) {
        // The star coins leave first and the timer row follows 0.2 s later; only the later flight
        // is waited for.
        if (starCoinsImgTr != nullptr)
            starCoinsImgTr->StartFlyAnim(false, *target->Parent, target->Position, nullptr);
        if (starsRewardCoinsText != nullptr) starsRewardCoinsText->StartFadeAnim(nullptr);
        co_await engine::WaitSeconds{0.2f};
        if (timerRewardCoinsText != nullptr) timerRewardCoinsText->StartFadeAnim(nullptr);
        if (timerCoinsImgTr != nullptr && !showsTime()) {
            // No coins fly from a hidden row; the flow waits as long as they would have.
            co_await engine::WaitSeconds{RewardCoinImg::FLY_SECS};
        } else if (timerCoinsImgTr != nullptr) {
            const auto arrived = std::make_shared<bool>(false);
            const bool* a = arrived.get();
            timerCoinsImgTr->StartFlyAnim(false, *target->Parent, target->Position,
                                          [arrived] { *arrived = true; });
            co_await engine::WaitUntil{[a] { return *a; }};
        }
    }
    // An ad picked in opening() rules out the one after the hide, so a plain exit tries at most
    // one of the two interstitials.
    finish(false, !mAdShowed);
}

void FinishScreen::finish(bool needDouble, bool offerNextLevelAd) {
    // Granted and saved before the hide and the ad, so closing the game during either does not
    // lose the reward.
    state::GlobalGameData::GetReward(needDouble);
    // What the player earns is saved when it is earned, not at the next focus loss.
    state::GlobalGameData::SaveImportant();
    if (mOnStartHideCallback) mOnStartHideCallback();
    const BtnTypes result = needDouble ? BtnTypes::Double : BtnTypes::NoThanks;
    hideScreen().Then([this, result, offerNextLevelAd] {
        // Reports straight after the hide unless an ad is both wanted and ready.
        if (!offerNextLevelAd || !AdsManager::AdIsReady(PlacementId::game_next_level)) {
            report(result);
            return;
        }
        // The screen is inactive now, so its tasks cannot wait for the ad: the show's end reports.
        AdsManager::ShowAd(PlacementId::game_next_level)
            .Then([done = std::exchange(mResult, std::nullopt), result](AdShowResTypes) {
                // The completer was moved out of mResult into this callback, so the ad's end
                // reports the Show it belongs to, even if a newer Show has stored its own
                // completer meanwhile. The ad's outcome is ignored.
                if (done) done->Report(result);
            });
    });
}

void FinishScreen::report(BtnTypes result) {
    // Emptied before reporting, so a second call does nothing and a listener may call Show again
    // at once.
    if (auto done = std::exchange(mResult, std::nullopt)) done->Report(result);
}

}  // namespace vellmoor::ui
