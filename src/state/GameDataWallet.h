// The shop's wallet over the balances of GlobalGameData: coins, lives and hints, saved and
// reported as GlobalGameData does. It holds nothing itself, so one can be made where it is needed.
#pragma once

#include "src/shop/IWallet.h"

namespace vellmoor::state {

class GameDataWallet final : public shop::IWallet {
public:
    bool DecreaseCoins(int value, std::string_view comment) override;
    void IncreaseLifeCount(int add) override;
    void IncreaseBoosterHint(int add) override;
    void SaveNow() override;
};

}  // namespace vellmoor::state
