// The game's icon for phones' home screens (the browser build's manifest), painted at any size
// from the game's own pictures: a square view into level 1's scene with the hint's magnifier
// over its lower right.
#pragma once

#include "tools/content/Image.h"
#include "tools/content/Package.h"

#include <optional>
#include <string>

namespace vellmoor::content {

class AppIcon final {
public:
    /// Level 1's scene, seen close enough that its objects read at a home screen's size.
    static constexpr const char* SCENE = "kitchen";
    static constexpr float ZOOM = 2.6f;

    /// The size × size picture, or nothing with error set when the package lacks the scene or
    /// the magnifier.
    static std::optional<Image> Paint(const Package& package, int size, std::string& error);
};

}  // namespace vellmoor::content
