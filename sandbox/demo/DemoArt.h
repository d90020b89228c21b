// The demo's pictures, drawn in code so that the demo needs no files: a large backdrop
// (2048 × 1536, the size of a real scene) and small gems to find in it.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

namespace sandbox::demo {

class DemoArt final {
public:
    static constexpr int BACKDROP_WIDTH = 2048;
    static constexpr int BACKDROP_HEIGHT = 1536;
    static constexpr int GEM_SIZE = 96;
    static constexpr int GRID_STEP = 128;

    /// Sky, hills and a grid every GRID_STEP pixels, so that panning and zooming show.
    static std::shared_ptr<engine::Texture> Backdrop();
    /// A round gem of that colour with a soft edge on a transparent ground.
    static std::shared_ptr<engine::Texture> Gem(engine::Color color);
    /// A rounded panel, for the popup (white, tinted by the image colour).
    static std::shared_ptr<engine::Texture> Panel(int width, int height, int radius);
};

}  // namespace sandbox::demo
