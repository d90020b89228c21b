// Read-only view of a catalogue item bought with coins (hints or lives).
#pragma once

#include "src/shop/PurchaseLocalProductTypes.h"

namespace vellmoor::shop {

class IPurchaseItemLocal {
public:
    virtual ~IPurchaseItemLocal() = default;
    virtual int ID() const = 0;
    virtual PurchaseLocalProductTypes ProductType() const = 0;
    virtual int Amount() const = 0;
    virtual int Price() const = 0;
    /// Whether a rewarded video may grant the item too.
    virtual bool Ad() const = 0;
};

}  // namespace vellmoor::shop
