// Decoration of a scene: drawn, never tappable (a tap on it falls through to the backdrop).
#pragma once

#include "src/gameplay/HOGameBaseItem.h"

namespace vellmoor::gameplay {

class HOGamePassiveItem final : public HOGameBaseItem {};

}  // namespace vellmoor::gameplay
