#include "engine/backend/sdl/SdlSwatches.h"

#include "tests/engine/backend/SoftwareSurface.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

// One swatch per colour whatever its alpha, copied tile by tile over a rectangle larger than it,
// and dropped once that colour has not been drawn for long.
TEST(SdlSwatches, OneSwatchPerColourTiledOverTheRectangleAndDroppedWhenUnused) {
    testing::SoftwareSurface surface(700, 100);
    SdlDrawClock clock;
    SdlSwatches swatches(surface.Renderer(), SDL_PIXELFORMAT_RGB888, clock);
    clock.Tick();
    swatches.Fill({0, 0, SdlSwatches::SWATCH_WIDTH + 1, SdlSwatches::SWATCH_HEIGHT + 1}, {255, 0, 0, 128});
    EXPECT_EQ(swatches.Calls(), 4) << "two tiles across, two down";
    swatches.Fill({0, 0, 10, 10}, {255, 0, 0, 64});
    EXPECT_EQ(swatches.Count(), 1u) << "the alpha is the draw's";
    swatches.Fill({0, 0, 10, 10}, {0, 0, 255, 64});
    EXPECT_EQ(swatches.Count(), 2u);
    for (int i = 0; i <= SdlDrawClock::EVICT_AFTER_DRAWS; ++i) {
        clock.Tick();
        swatches.Fill({0, 0, 1, 1}, {0, 0, 255, 64});
        swatches.Evict();
    }
    EXPECT_EQ(swatches.Count(), 1u);
}

}  // namespace
}  // namespace engine
