// What a local (coin-bought) catalogue item grants.
#pragma once

#include <cstdint>
#include <string_view>

namespace vellmoor::shop {

enum class PurchaseLocalProductTypes : std::int32_t { Hint = 0, Life = 1 };

/// "Hint" or "Life".
std::string_view PurchaseLocalProductTypeName(PurchaseLocalProductTypes type);

}  // namespace vellmoor::shop
