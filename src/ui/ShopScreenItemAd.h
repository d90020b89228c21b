// The shop's video coin pack: watching a rewarded video pays its coins.
#pragma once

#include "src/ui/ShopScreenItemAbstract.h"

namespace vellmoor::ui {

class ShopScreenItemAd final : public ShopScreenItemAbstract {};

}  // namespace vellmoor::ui
