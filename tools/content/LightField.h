// The light of a room: an ambient level, warm pools around the room's lights, a vignette towards
// the picture's edges and a darker band where the floor meets the wall. The backdrop and every
// object picture are lit by the same field at their scene position, so objects sit in the room's
// light instead of glowing on top of it.
#pragma once

#include "tools/content/Image.h"
#include "tools/content/SceneSource.h"

namespace vellmoor::content {

class LightField final {
public:
    explicit LightField(const SceneSource& source);

    /// Channel multipliers (red, green, blue) at the scene point (y up).
    void At(float x, float y, float out[3]) const;
    /// Lights the picture whose lower-left corner lies at (originX, originY) in the scene.
    void Apply(Image& image, float originX, float originY) const;

private:
    SceneSource mSource;
};

}  // namespace vellmoor::content
