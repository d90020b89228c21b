// The kind of a store (coin pack) catalogue item.
#pragma once

#include <cstdint>

namespace vellmoor::shop {

enum class PurchaseStoreProductTypes : std::int32_t { Standard = 0, Offer = 1, Ad = 2 };

}  // namespace vellmoor::shop
