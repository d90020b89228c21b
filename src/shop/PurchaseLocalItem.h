// A catalogue item bought with coins, as mapped from the file. The product type is matched
// exactly: "life" grants lives, any other text (also "Life") hints.
#pragma once

#include "src/shop/IPurchaseItemLocal.h"

#include <string>

namespace vellmoor::shop {

class PurchaseLocalItem final : public IPurchaseItemLocal {
public:
    int id = 0;
    std::string product_type;
    int amount = 0;
    int price = 0;
    int ad = 0;

    int ID() const override { return id; }
    PurchaseLocalProductTypes ProductType() const override;
    int Amount() const override { return amount; }
    int Price() const override { return price; }
    bool Ad() const override { return ad == 1; }
};

}  // namespace vellmoor::shop
