// A coin pack of the catalogue, as mapped from the file, with its run-time end date and
// purchase flag. The type is matched exactly ("standard", "offer", "ad"; anything else is
// Standard).
//
// Offers share one end moment, persisted under SAVEDATA_OFFER_END_DATE: the first offer that
// initialises with no saved moment fixes it (now + its length) for every offer, in this session
// and later ones; it is never renewed.
#pragma once

#include "src/shop/IPurchaseItemStore.h"

#include <string>
#include <string_view>

namespace vellmoor::shop {

class PurchaseStoreItem final : public IPurchaseItemStore {
public:
    static constexpr std::string_view SAVEDATA_OFFER_END_DATE = "savedata_offer_end_date";

    PurchaseStoreItem();

    int id = 0;
    std::string android_store_id;
    std::string ios_store_id;
    std::string type;
    int length_hours = 0;
    int reward_coins = 500;

    /// Offers take the shared end moment (fixing it when none is saved); others do nothing.
    void Init();

    int ID() const override { return id; }
    PurchaseStoreProductTypes Type() const override;
    engine::DateTime EndDate() const override { return mEndDate; }
    int RewardCoins() const override { return reward_coins; }
    bool IsPurchased() const override { return mIsPurchased; }

private:
    engine::DateTime mEndDate;
    bool mIsPurchased = false;
};

}  // namespace vellmoor::shop
