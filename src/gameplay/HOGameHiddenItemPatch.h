// A piece of picture lying over part of a hidden item; the item it covers names it as its
// companion object, which goes when the item is found.
#pragma once

#include "src/gameplay/HOGameBaseItem.h"

namespace vellmoor::gameplay {

class HOGameHiddenItemPatch final : public HOGameBaseItem {};

}  // namespace vellmoor::gameplay
