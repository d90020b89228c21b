// Read-only view of the shop catalogue. The lists are fresh copies in file order; the items
// they point at live as long as the catalogue (the whole run).
#pragma once

#include "src/shop/IPurchaseItemLocal.h"
#include "src/shop/IPurchaseItemStore.h"

#include <memory>
#include <vector>

namespace vellmoor::shop {

class IPurchaseItemsConfig {
public:
    virtual ~IPurchaseItemsConfig() = default;
    virtual std::vector<std::shared_ptr<const IPurchaseItemLocal>> GetLocalItems() const = 0;
    virtual std::vector<std::shared_ptr<const IPurchaseItemStore>> GetStoreItems() const = 0;
};

}  // namespace vellmoor::shop
