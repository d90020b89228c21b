/*
 * Forwards each shop call to GlobalGameData, so purchases change the same balances, under the same
 * limits and with the same change events, as play does.
 */
#include "src/state/GameDataWallet.h"

#include "src/state/GlobalGameData.h"

namespace vellmoor::state {

bool GameDataWallet::DecreaseCoins(int value, std::string_view comment) {
    return GlobalGameData::DecreaseCoins(value, comment);
}

void GameDataWallet::IncreaseLifeCount(int add) { GlobalGameData::IncreaseLifeCount(add); }

void GameDataWallet::IncreaseBoosterHint(int add) { GlobalGameData::IncreaseBoosterHint(add); }

void GameDataWallet::SaveNow() { GlobalGameData::SaveImportant(); }

}  // namespace vellmoor::state
