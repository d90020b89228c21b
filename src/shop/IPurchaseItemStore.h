// Read-only view of a coin pack of the catalogue.
#pragma once

#include "engine/core/DateTime.h"
#include "src/shop/PurchaseStoreProductTypes.h"

namespace vellmoor::shop {

class IPurchaseItemStore {
public:
    virtual ~IPurchaseItemStore() = default;
    virtual int ID() const = 0;
    virtual PurchaseStoreProductTypes Type() const = 0;
    /// Offers: the moment (UTC) the offer ends, shared by every offer of the catalogue.
    virtual engine::DateTime EndDate() const = 0;
    virtual int RewardCoins() const = 0;
    virtual bool IsPurchased() const = 0;
};

}  // namespace vellmoor::shop
