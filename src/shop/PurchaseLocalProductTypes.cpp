/*
 * Gives the product type text used in ShopManager's spending comment; anything but Life yields
 * "Hint".
 */
#include "src/shop/PurchaseLocalProductTypes.h"

namespace vellmoor::shop {

std::string_view PurchaseLocalProductTypeName(PurchaseLocalProductTypes type) {
    return type == PurchaseLocalProductTypes::Life ? "Life" : "Hint";
}

}  // namespace vellmoor::shop
