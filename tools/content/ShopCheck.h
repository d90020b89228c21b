// Holds the shop catalogue (shop/purchase_items.json) to the widgets that show it: every item has
// an integer id given once and a known kind, and the refill screen's offers and the shop's coin
// packs each find the item of their id, of the kind the widget shows.
#pragma once

#include "tools/content/CheckedPackage.h"

#include <vector>

namespace vellmoor::content {

class ShopCheck final {
public:
    /// Item ids of the refill screen's offers (lives 1 and 2, hints 3 and 4) and of the shop's
    /// coin packs (101 and 102 standard, 103 the offer, 104 the video).
    struct Widget {
        int Id;
        const char* Kind;  // product_type of a local item, type of a store item
    };
    static const std::vector<Widget>& RefillWidgets();
    static const std::vector<Widget>& ShopWidgets();

    ShopCheck() = delete;

    static void Run(CheckedPackage& package);
};

}  // namespace vellmoor::content
