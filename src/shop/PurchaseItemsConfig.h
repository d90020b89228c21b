// The shop catalogue ("shop/purchase_items"): local items bought with coins and store items
// (coin packs). Loaded once per run and cached; loading initialises every store item in file
// order. A catalogue that cannot be read or mapped is logged and the game runs with an empty
// one.
#pragma once

#include "src/shop/IPurchaseItemsConfig.h"
#include "src/shop/PurchaseLocalItem.h"
#include "src/shop/PurchaseStoreItem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vellmoor::shop {

class PurchaseItemsConfig final : public IPurchaseItemsConfig {
public:
    static constexpr std::string_view PATH = "shop/purchase_items";

    std::vector<std::shared_ptr<PurchaseLocalItem>> LocalItems;
    std::vector<std::shared_ptr<PurchaseStoreItem>> StoreItems;

    /// The cached catalogue, loaded and initialised on the first call.
    static const PurchaseItemsConfig& Load();
    /// Maps JSON text onto a catalogue; nullptr (and the mapping error line) when it does not.
    static std::unique_ptr<PurchaseItemsConfig> CreateFromJSON(std::string_view json);

    std::vector<std::shared_ptr<const IPurchaseItemLocal>> GetLocalItems() const override;
    std::vector<std::shared_ptr<const IPurchaseItemStore>> GetStoreItems() const override;
};

}  // namespace vellmoor::shop
