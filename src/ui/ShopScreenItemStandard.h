// The shop's coin pack sold through the store.
#pragma once

#include "src/ui/ShopScreenItemAbstract.h"

namespace vellmoor::ui {

class ShopScreenItemStandard final : public ShopScreenItemAbstract {};

}  // namespace vellmoor::ui
