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

bool atCap() { return GlobalGameData::LifeCount() >= GlobalGameData::LifeCountMax(); }

// The tab of the panel on show is drawn as it is, the other one dimmed.
void markTab(engine::Button* tab, bool current) {
    if (tab == nullptr) return;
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
    GlobalGameData::OnNextLifeSecsChanged().Remove(this, &LifeRefillScreen::onNextLifeSecs);
    GlobalGameData::OnNextLifeSecsChanged().Add(this, &LifeRefillScreen::onNextLifeSecs);
    GlobalGameData::OnLifeCountChangedEvent().Remove(this, &LifeRefillScreen::onLifeCount);
    GlobalGameData::OnLifeCountChangedEvent().Add(this, &LifeRefillScreen::onLifeCount);
    onNextLifeSecs(GlobalGameData::NextLifeCountSecs());
    registerVideoButtons(true);
}

void LifeRefillScreen::registerVideoButtons(bool registered) {
    for (LifeHintsShopElement* element : elements) {
        if (registered) {
            InternetChecker::RegisterButton(element->adBtn);
        } else {
            InternetChecker::UnregisterButton(element->adBtn);
        }
    }
}

void LifeRefillScreen::unsubscribe() {
    GlobalGameData::OnNextLifeSecsChanged().RemoveAll(this);
    GlobalGameData::OnLifeCountChangedEvent().RemoveAll(this);
    GlobalGameData::OnBoosterHintCountChangedEvent().RemoveAll(this);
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

void LifeRefillScreen::Show(LifeRefillScreenPanelTypes panelType,
                            std::function<void(LifeRefillScreenStates)> onState,
                            std::function<void()> hideCallback, bool showByHint) {
    Show(panelType, std::move(onState), nullptr, std::move(hideCallback), showByHint);
}

void LifeRefillScreen::ShowWithStartHide(LifeRefillScreenPanelTypes panelType,
                                         std::function<void(LifeRefillScreenStates)> onState,
                                         std::function<void()> startHide,
                                         std::function<void()> hideCallback, bool showByHint) {
    Show(panelType, std::move(onState), std::move(startHide), std::move(hideCallback), showByHint);
}

void LifeRefillScreen::Show(LifeRefillScreenPanelTypes showType,
                            std::function<void(LifeRefillScreenStates)> onStateCallback,
                            std::function<void()> startHideCallback,
                            std::function<void()> hideCallback, bool showByHint) {
    mCurPanelType = showType;
    mBtnClickCallback = std::move(onStateCallback);
    mStartHideCallback = std::move(startHideCallback);
    mHideCallback = std::move(hideCallback);
    EnableBtns(true);
    Reinit();
    mLastPanelType = mCurPanelType;
    showScreen(nullptr, showByHint ? BACK_FADE_BY_HINT : mBackFadeValue);
}

void LifeRefillScreen::Reinit() {
    const bool lifes = mCurPanelType != LifeRefillScreenPanelTypes::Hints;
    if (lifesPanel != nullptr) lifesPanel->SetActive(lifes);
    if (hintsPanel != nullptr) hintsPanel->SetActive(!lifes);
    markTab(lifesPanelToggleBtn, lifes);
    markTab(hintsPanelToggleBtn, !lifes);
    if (mCurPanelType != mLastPanelType) {
        Analytics::SendEvent__offer_show_popup(lifes ? Analytics::OfferShowPopupTypes::get_life
                                                     : Analytics::OfferShowPopupTypes::hint);
    }
    mLastPanelType = mCurPanelType;

    if (timerText != nullptr) {
        timerText->Owner().SetActive(true);
        if (atCap()) {
            timerText->SetText(LocalizationManager::GetLocaFormat(
                HINT_COUNT_KEY, {static_cast<std::int64_t>(GlobalGameData::LifeCount())}));
        }
    }
    for (LifeHintsShopElement* element : elements) {
        element->OnAdClickedEvent.Remove(this, &LifeRefillScreen::onAd);
        element->OnAdClickedEvent.Add(this, &LifeRefillScreen::onAd);
        element->OnBuyClickedEvent.Remove(this, &LifeRefillScreen::onBuy);
        element->OnBuyClickedEvent.Add(this, &LifeRefillScreen::onBuy);
    }
    GlobalGameData::OnBoosterHintCountChangedEvent().Remove(this, &LifeRefillScreen::onHintCount);
    GlobalGameData::OnBoosterHintCountChangedEvent().Add(this, &LifeRefillScreen::onHintCount);
    onHintCount(GlobalGameData::BoosterHintCount());
}

void LifeRefillScreen::onHintCount(int count) {
    if (hintCountText != nullptr) {
        hintCountText->SetText(
            LocalizationManager::GetLocaFormat(HINT_COUNT_KEY, {static_cast<std::int64_t>(count)}));
    }
}

void LifeRefillScreen::onNextLifeSecs(double secs) {
    if (atCap()) {
        Reinit();
        return;
    }
    if (timerText != nullptr) {
        timerText->SetText(
            LocalizationManager::GetLocaFormat(TIMER_KEY, {NextLifeChecker::CountdownText(secs)}));
    }
}

void LifeRefillScreen::onLifeCount(int /*count*/) {
    if (atCap()) Reinit();
}

void LifeRefillScreen::EnableBtns(bool enable) {
    for (engine::Button* button : {closeBtn, lifesPanelToggleBtn, hintsPanelToggleBtn}) {
        if (button != nullptr) button->SetInteractable(enable);
    }
    for (LifeHintsShopElement* element : elements) element->EnableElement(enable);
}

void LifeRefillScreen::onLifesToggle() {
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::lives,
                                     Analytics::PopupShowStatus::show);
    mCurPanelType = LifeRefillScreenPanelTypes::Lifes;
    Reinit();
}

void LifeRefillScreen::onHintsToggle() {
    Analytics::SendEvent__popup_show(Analytics::PopupShowTypes::hints,
                                     Analytics::PopupShowStatus::show);
    mCurPanelType = LifeRefillScreenPanelTypes::Hints;
    Reinit();
}

void LifeRefillScreen::reportState(LifeRefillScreenStates state) {
    if (mBtnClickCallback) mBtnClickCallback(state);
}

void LifeRefillScreen::onCloseClick() {
    Analytics::SendEvent__popup_show(mCurPanelType == LifeRefillScreenPanelTypes::Hints
                                         ? Analytics::PopupShowTypes::hints
                                         : Analytics::PopupShowTypes::lives,
                                     Analytics::PopupShowStatus::close);
    reportState(LifeRefillScreenStates::Close);
    mLastPanelType = LifeRefillScreenPanelTypes::None;
    Hide();
}

void LifeRefillScreen::Hide() {
    EnableBtns(false);
    if (mStartHideCallback) mStartHideCallback();
    hideScreen([this] {
        if (mHideCallback) std::exchange(mHideCallback, nullptr)();
    });
}

void LifeRefillScreen::onBuy(const IPurchaseItemLocal& item) {
    EnableBtns(false);
    GameDataWallet wallet;
    if (ShopManager::BuyLocalItem(item, wallet)) {
        Analytics::SendEvent__shop_buy(PurchaseLocalProductTypeName(item.ProductType()),
                                       item.Amount(), item.Price());
        if (item.ProductType() == PurchaseLocalProductTypes::Life)
            reportState(LifeRefillScreenStates::AddLifesSuccess);
    }
    EnableBtns(true);
}

void LifeRefillScreen::onAd(const IPurchaseItemLocal& item) {
    const PlacementId placement = item.ProductType() == PurchaseLocalProductTypes::Life
                                      ? PlacementId::add_life
                                      : PlacementId::hint;
    if (!AdsManager::AdIsReady(placement)) return;
    StartTask(watchVideo(item.ProductType(), item.Amount()), "watchVideo");
}

engine::Task LifeRefillScreen::watchVideo(PurchaseLocalProductTypes type, int amount) {
    EnableBtns(false);
    const bool life = type == PurchaseLocalProductTypes::Life;
    const AdShowResTypes outcome = co_await ads::AdsManager::ShowAd(life ? PlacementId::add_life : PlacementId::hint);
    EnableBtns(true);
    if (!AdAwait::Rewarded(outcome)) co_return;
    if (life) {
        GlobalGameData::IncreaseLifeCount(amount);
    } else {
        GlobalGameData::IncreaseBoosterHint(amount);
    }
    GlobalGameData::SaveImportant();
    if (life) reportState(LifeRefillScreenStates::AddLifesSuccess);
}

}  // namespace vellmoor::ui
