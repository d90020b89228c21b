/*
 * Forwards to PurchaseItemsConfig::Load, so callers see just the read-only catalogue interface.
 */
#include "src/shop/ConfigsLoader.h"

#include "src/shop/PurchaseItemsConfig.h"

namespace vellmoor::shop {

const IPurchaseItemsConfig& ConfigsLoader::GetPurchaseItemsConfig() { return PurchaseItemsConfig::Load(); }

}  // namespace vellmoor::shop
