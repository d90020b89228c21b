// The player's balances that a local purchase pays from and grants to. The game state, which
// lies above the shop, keeps them (GameDataWallet); tests may give their own.
#pragma once

#include <string_view>

namespace vellmoor::shop {

class IWallet {
public:
    virtual ~IWallet() = default;
    /// Takes value coins with the spending comment; false and nothing taken when short.
    virtual bool DecreaseCoins(int value, std::string_view comment) = 0;
    virtual void IncreaseLifeCount(int add) = 0;
    virtual void IncreaseBoosterHint(int add) = 0;
    /// Writes the balances to the store at once, so a purchase survives a crash right after it.
    virtual void SaveNow() = 0;
};

}  // namespace vellmoor::shop
