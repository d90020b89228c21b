/*
 * Drives the refill popup from opening to close. An opening stores the callbacks, and Reinit draws
 * the current panel, wires the offers and refreshes the labels; it runs again on a tab press and
 * whenever the lives are found at the cap, so each step in it must bear repeating. Purchases and
 * videos switch the buttons off while they run and report a gained life through the state
 * callback. The current and last panel types together decide when an offer is reported to
 * analytics.
 */
#include "src/ui/LifeRefillScreen.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/InternetChecker.h"
#include "src/content/LocalizationManager.h"
#include "src/shop/ShopManager.h"
#include "src/state/GameDataWallet.h"
#include "src/state/GlobalGameData.h"
#include "src/state/NextLifeChecker.h"
#include "src/ui/AdAwait.h"
#include "src/ui/LifeHintsShopElement.h"

namespace vellmoor::ui {

namespace {

using Analytics = analytics::GameEventsAnalyticsManager;
using ads::AdShowResTypes;
using ads::AdsManager;
using ads::PlacementId;

// Also true above the cap, so a stock larger than the maximum counts as full.
bool atCap() { return state::GlobalGameData::LifeCount() >= state::GlobalGameData::LifeCountMax(); }

// The tab of the panel on show is drawn as it is, the other one dimmed.
void markTab(engine::Button* tab, bool current) {
    if (tab == nullptr) return;
    // Changes the normal tint in a copy of the colour block and writes it back, which keeps the
    // tab's other state colours.
    engine::Selectable::ColorBlock colors = tab->Colors();
    colors.Normal = current ? engine::Color::White() : engine::Color{0.62f, 0.62f, 0.66f, 1.0f};
    tab->SetColors(colors);
}

}  // namespace

void LifeRefillScreen::Awake() {
    if (closeBtn != nullptr) closeBtn->OnClickEvent.Add(this, &LifeRefillScreen::onCloseClick);
    if (lifesPanelToggleBtn != nullptr)
        lifesPanelToggleBtn->OnClickEvent.Add(this, &LifeRefillScreen::onLifesToggle);
    if (hintsPanelToggleBtn != nullptr)
        hintsPanelToggleBtn->OnClickEvent.Add(this, &LifeRefillScreen::onHintsToggle);
}

void LifeRefillScreen::OnEnable() {
    state::GlobalGameData::OnNextLifeSecsChanged().Remove(this, &LifeRefillScreen::onNextLifeSecs);
    state::GlobalGameData::OnNextLifeSecsChanged().Add(this, &LifeRefillScreen::onNextLifeSecs);
    state::GlobalGameData::OnLifeCountChangedEvent().Remove(this, &LifeRefillScreen::onLifeCount);
    state::GlobalGameData::OnLifeCountChangedEvent().Add(this, &LifeRefillScreen::onLifeCount);
    // Fills the timer at once instead of waiting for the next event; at the cap this goes through
    // Reinit.
    onNextLifeSecs(state::GlobalGameData::NextLifeCountSecs());
    registerVideoButtons(true);
}

void LifeRefillScreen::registerVideoButtons(bool registered) {
    for (LifeHintsShopElement* element : elements) {
        if (registered) {
            content::InternetChecker::RegisterButton(element->adBtn);
        } else {
            content::InternetChecker::UnregisterButton(element->adBtn);
        }
    }
}

// Shared by OnDisable and OnDestroy. It also drops the hint count handler, which Reinit adds
// rather than OnEnable.
void LifeRefillScreen::unsubscribe() {
    state::GlobalGameData::OnNextLifeSecsChanged().RemoveAll(this);
    state::GlobalGameData::OnLifeCountChangedEvent().RemoveAll(this);
    state::GlobalGameData::OnBoosterHintCountChangedEvent().RemoveAll(this);
}

void LifeRefillScreen::OnDisable() {
    unsubscribe();
    registerVideoButtons(false);
}

void LifeRefillScreen::OnDestroy() {
    unsubscribe();
    for (engine::Button* button : {closeBtn, lifesPanelToggleBtn, hintsPanelToggleBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    for (LifeHintsShopElement* element : elements) {
        element->OnBuyClickedEvent.RemoveAll(this);
        element->OnAdClickedEvent.RemoveAll(this);
    }
    UIManager::RegisterLifeRefillScreen(nullptr);
    BaseScreen::OnDestroy();
}

engine::Completion<> LifeRefillScreen::ShowWithStartHide(
    state::LifeRefillScreenPanelTypes showType,
    std::function<void(state::LifeRefillScreenStates)> onStateCallback,
    std::function<void()> startHideCallback, bool showByHint) {
    // Panel type and callbacks must be in place before Reinit and showScreen, which read them or
    // let presses through. Opening again while open replaces both callbacks, so only the newest
    // caller hears of later presses.
    mCurPanelType = showType;
    mBtnClickCallback = std::move(onStateCallback);
    mStartHideCallback = std::move(startHideCallback);
    // Hide left the buttons off, so each opening has to switch them on again.
    EnableBtns(true);
    Reinit();
    mLastPanelType = mCurPanelType;
    showScreen(showByHint ? BACK_FADE_BY_HINT : mBackFadeValue);
    // The completion returned is the one for closing, not for the show animation, whose own
    // completion is dropped.
    return mClosed.Add();
}

void LifeRefillScreen::Reinit() {
    // Anything other than Hints, None included, shows the lives panel.
    const bool lifes = mCurPanelType != state::LifeRefillScreenPanelTypes::Hints;
    if (lifesPanel != nullptr) lifesPanel->SetActive(lifes);
    if (hintsPanel != nullptr) hintsPanel->SetActive(!lifes);
    markTab(lifesPanelToggleBtn, lifes);
    markTab(hintsPanelToggleBtn, !lifes);
    // Reports an offer only when the panel differs from the last one reported. Opening on lives
    // after None sends get_life, a later Reinit at the cap sends nothing, and switching to hints
    // sends hint.
    if (mCurPanelType != mLastPanelType) {
        Analytics::SendEvent__offer_show_popup(lifes ? Analytics::OfferShowPopupTypes::get_life
                                                     : Analytics::OfferShowPopupTypes::hint);
    }
    mLastPanelType = mCurPanelType;

    if (timerText != nullptr) {
        timerText->Owner().SetActive(true);
        // At the cap the timer label shows the number of lives instead of a countdown. Below it
        // the text is left alone, since onNextLifeSecs writes it.
        if (atCap()) {
            timerText->SetText(content::LocalizationManager::GetLocaFormat(
                HINT_COUNT_KEY, {static_cast<std::int64_t>(state::GlobalGameData::LifeCount())}));
        }
    }
    for (LifeHintsShopElement* element : elements) {
        // Removing before adding keeps exactly one handler per event however often Reinit runs; a
        // doubled one would buy twice on a single press.
        element->OnAdClickedEvent.Remove(this, &LifeRefillScreen::onAd);
        element->OnAdClickedEvent.Add(this, &LifeRefillScreen::onAd);
        element->OnBuyClickedEvent.Remove(this, &LifeRefillScreen::onBuy);
        element->OnBuyClickedEvent.Add(this, &LifeRefillScreen::onBuy);
    }
    state::GlobalGameData::OnBoosterHintCountChangedEvent().Remove(this,
                                                                   &LifeRefillScreen::onHintCount);
    state::GlobalGameData::OnBoosterHintCountChangedEvent().Add(this,
                                                                &LifeRefillScreen::onHintCount);
    onHintCount(state::GlobalGameData::BoosterHintCount());
}

void LifeRefillScreen::onHintCount(int count) {
    if (hintCountText != nullptr) {
        hintCountText->SetText(content::LocalizationManager::GetLocaFormat(
            HINT_COUNT_KEY, {static_cast<std::int64_t>(count)}));
    }
}

void LifeRefillScreen::onNextLifeSecs(double secs) {
    // Reinit replaces the countdown with the count. It does not call back into this method, so
    // there is no loop.
    if (atCap()) {
        Reinit();
        return;
    }
    if (timerText != nullptr) {
        timerText->SetText(content::LocalizationManager::GetLocaFormat(
            TIMER_KEY, {state::NextLifeChecker::CountdownText(secs)}));
    }
}

void LifeRefillScreen::onLifeCount(int /*count*/) {
    // Below the cap a new count needs no redraw. With a cap of 5, going from 3 to 4 does nothing
    // here, while 4 to 5 swaps the countdown for the count.
    if (atCap()) Reinit();
}

void LifeRefillScreen::EnableBtns(bool enable) {
    for (engine::Button* button : {closeBtn, lifesPanelToggleBtn, hintsPanelToggleBtn}) {
        if (button != nullptr) button->SetInteractable(enable);
    }
    for (LifeHintsShopElement* element : elements) element->EnableElement(enable);
}

void LifeRefillScreen::onLifesToggle() {
    // Sent on every press, even on the tab already open; the offer event in Reinit is sent only if
    // the panel really changes.
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::lives,
                                     Analytics::PopupShowStatus::show);
    mCurPanelType = state::LifeRefillScreenPanelTypes::Lifes;
    Reinit();
}

void LifeRefillScreen::onHintsToggle() {
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::hints,
                                     Analytics::PopupShowStatus::show);
    mCurPanelType = state::LifeRefillScreenPanelTypes::Hints;
    Reinit();
}

void LifeRefillScreen::reportState(state::LifeRefillScreenStates state) {
    if (mBtnClickCallback) mBtnClickCallback(state);
}

void LifeRefillScreen::onCloseClick() {
    Analytics::SendEvent__popup_show(mCurPanelType == state::LifeRefillScreenPanelTypes::Hints
                                         ? Analytics::PopupShowTypes::hints
                                         : Analytics::PopupShowTypes::lives,
                                     Analytics::PopupShowStatus::close);
    // The caller hears Close before the start-hide callback, which Hide calls.
    reportState(state::LifeRefillScreenStates::Close);
    // Forgetting the last panel makes the next opening report its offer even if it shows the same
    // panel.
    mLastPanelType = state::LifeRefillScreenPanelTypes::None;
    Hide();
}

void LifeRefillScreen::Hide() {
    // Stays off through the closing animation, so no purchase or second close can start. The
    // openings' completions are reported only once that animation has ended.
    EnableBtns(false);
    if (mStartHideCallback) mStartHideCallback();
    hideScreen().Then([this] { mClosed.ReportAll(); });
}

void LifeRefillScreen::onBuy(const shop::IPurchaseItemLocal& item) {
    // Blocks further presses on the popup while the purchase runs; the buttons come back whether
    // or not it succeeds.
    EnableBtns(false);
    state::GameDataWallet wallet;
    if (shop::ShopManager::BuyLocalItem(item, wallet)) {
        Analytics::SendEvent__shop_buy(shop::PurchaseLocalProductTypeName(item.ProductType()),
                                       item.Amount(), item.Price());
        // Only a bought life is reported as a state; a hint purchase ends with the analytics
        // event.
        if (item.ProductType() == shop::PurchaseLocalProductTypes::Life)
            reportState(state::LifeRefillScreenStates::AddLifesSuccess);
    }
    EnableBtns(true);
}

void LifeRefillScreen::onAd(const shop::IPurchaseItemLocal& item) {
    const PlacementId placement = item.ProductType() == shop::PurchaseLocalProductTypes::Life
                                      ? PlacementId::add_life
                                      : PlacementId::hint;
    // Checked before anything is switched off, so a press with no video ready leaves the popup as
    // it was.
    if (!AdsManager::AdIsReady(placement)) return;
    // Type and amount are passed by value, so the task holds no reference to the item while the
    // video plays.
    StartTask(watchVideo(item.ProductType(), item.Amount()), "watchVideo");
}

engine::Task LifeRefillScreen::watchVideo(shop::PurchaseLocalProductTypes type, int amount) {
    EnableBtns(false);
    const bool life = type == shop::PurchaseLocalProductTypes::Life;
    const AdShowResTypes outcome = co_await ads::AdsManager::ShowAd(life ? PlacementId::add_life : PlacementId::hint);
    // Comes before the outcome check, so a skipped or failed video also gives the buttons back.
    EnableBtns(true);
    if (!AdAwait::Rewarded(outcome)) co_return;
    if (life) {
        state::GlobalGameData::IncreaseLifeCount(amount);
    } else {
        state::GlobalGameData::IncreaseBoosterHint(amount);
    }
    // The reward is saved before the callback runs, so whatever the caller does next starts from a
    // stored state.
    state::GlobalGameData::SaveImportant();
    if (life) reportState(state::LifeRefillScreenStates::AddLifesSuccess);
}

}  // namespace vellmoor::ui
