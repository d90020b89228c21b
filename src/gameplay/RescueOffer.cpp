/*
 * Shows the add-time or the bomb screen and connects its buttons to the caller's Answers. Closing
 * runs Declined, then Lost; any other button asks for a rewarded ad, whose result comes through a
 * callback. On a rescue the order is fixed: change the shared game data, save it, run Rescued,
 * hide the screen, then run Resumed.
 */
#include "src/gameplay/RescueOffer.h"

#include "src/ads/AdsManager.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/UIManager.h"

#include <utility>

namespace vellmoor::gameplay {

namespace {

using Data = state::GlobalGameData;

bool rescued(ads::AdShowResTypes result) {
    return result == ads::AdShowResTypes::Watched || result == ads::AdShowResTypes::Clicked;
}

}  // namespace

void RescueOffer::OfferTime(bool bombMode, Answers answers) {
    ui::UIManager::AddTimeScreenShow(
        [bombMode, answers = std::move(answers)](state::AddTimeBtnTypes btn) {
            if (btn == state::AddTimeBtnTypes::CloseBtn) {
                answers.Declined();
                // Reported once the screen is gone: a popup opened while it is still closing
                // would stack on it and bring it back when that popup closes.
                ui::UIManager::AddTimeScreenHide().Then(answers.Lost);
                return;
            }
            if (!ads::AdsManager::AdIsReady(ads::PlacementId::add_time)) return;
            // The answers are copied into the callback, since the button's handler may have
            // returned by the time the ad's result comes.
            ads::AdsManager::ShowAd(ads::PlacementId::add_time)
                .Then([bombMode, answers](ads::AdShowResTypes result) {
                    if (!rescued(result)) return;
                    // The reward is added to the timer rather than replacing it, so a timer at -2
                    // with a reward of 30 ends at 28.
                    Data::SetTimer(Data::Timer() + (bombMode ? Data::RewardTimeBombMode()
                                                             : Data::RewardTimeStandartMode()));
                    Data::IncreaseBoosterHint(bombMode ? Data::RewardHintBombMode()
                                                       : Data::RewardHintStandartMode());
                    // Saved after both changes, so one save covers time and hints, and before
                    // Rescued, so the caller's code runs with the reward already stored.
                    Data::SaveImportant();
                    answers.Rescued();
                    ui::UIManager::AddTimeScreenHide().Then(answers.Resumed);
                });
        });
}

void RescueOffer::OfferBombDefuse(Answers answers) {
    ui::UIManager::BombScreenShow([answers = std::move(answers)](state::BombBtnTypes btn) {
        if (btn == state::BombBtnTypes::CloseBtn) {
            answers.Declined();
            answers.Lost();
            return;
        }
        if (!ads::AdsManager::AdIsReady(ads::PlacementId::no_bomb)) return;
        ads::AdsManager::ShowAd(ads::PlacementId::no_bomb)
            .Then([answers](ads::AdShowResTypes result) {
                if (!rescued(result)) return;
                Data::IncreaseBoosterHint(Data::RewardHintBombMode());
                Data::SaveImportant();
                answers.Rescued();
                // The list may be null, and then there are no slots to reset. This comes before
                // the hide, so play resumes with the slots already reset.
                if (auto* list = ui::UIManager::ItemsPreviewContainer()) list->ResetBombs();
                ui::UIManager::BombScreenHide().Then(answers.Resumed);
            });
    });
}

}  // namespace vellmoor::gameplay
