// The game's interface pictures, drawn in one style: a dark brown outline, a fill that darkens
// towards the bottom and a soft gloss on the upper half. Each is drawn at twice its size and
// halved, which smooths every edge the same way.
#pragma once

#include "tools/content/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace vellmoor::content {

class UiPainter final {
public:
    /// Changes whenever a picture is painted differently, so that built copies are repainted.
    static constexpr const char* VERSION = "3";

    /// Every interface picture as (file name under ui/, picture), in a fixed order.
    static std::vector<std::pair<std::string, Image>> PaintAll();
};

}  // namespace vellmoor::content
