// Where the game's data records are obtained; today the shop catalogue.
#pragma once

#include "src/shop/IPurchaseItemsConfig.h"

namespace vellmoor::shop {

class ConfigsLoader final {
public:
    ConfigsLoader() = delete;
    /// The cached shop catalogue (PurchaseItemsConfig::Load).
    static const IPurchaseItemsConfig& GetPurchaseItemsConfig();
};

}  // namespace vellmoor::shop
