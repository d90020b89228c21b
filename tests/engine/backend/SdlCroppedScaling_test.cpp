/*
 * Checks how a scaled copy is cropped to what is shown, and how the scratch texture that takes the
 * scaled result is reused. The crop is arithmetic on rectangles and runs from a table; the scaling
 * runs on a software renderer, so that a resulting pixel can be read back.
 */
#include "engine/backend/sdl/SdlCroppedScaling.h"

#include "tests/engine/backend/SoftwareSurface.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 100 × 100 picture drawn ten times larger: the crop keeps the texels under the shown
// rectangle and one on each side, at the same scale and place.
TEST(SdlCroppedScaling, CropsACopyToTheTexelsUnderTheShownRectangle) {
    // In the first case the shown x 0 to 200 lies 300 into the target, at ten pixels a texel:
    // texels 30 to 50, with one more on each side 29 to 51, a width of 22. Texel 29 lands at -300
    // + 290 = -10. At the picture's edge there is no further texel to add, so 94 to 100 leaves 6.
    const struct {
        const char* Name;
        SDL_FRect Target;
        SdlPixelRect Shown;
        SDL_Rect Source;       // after
        SDL_FRect CroppedTo;   // after
    } cases[] = {
        {"the middle shown", {-300, -200, 1000, 1000}, {0, 0, 200, 100}, {29, 19, 22, 12}, {-10, -10, 220, 120}},
        {"up to the picture's edge", {-950, -950, 1000, 1000}, {0, 0, 200, 100}, {94, 94, 6, 6}, {-10, -10, 60, 60}},
        {"all of it shown", {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {0, 0, 100, 100}, {0, 0, 1000, 1000}},
        {"none of it shown", {2000, 0, 1000, 1000}, {0, 0, 200, 100}, {0, 0, 100, 100}, {2000, 0, 1000, 1000}},
    };
    for (const auto& c : cases) {
        // CropToShown changes both rectangles in place, so each case starts from fresh copies.
        SDL_Rect source{0, 0, 100, 100};
        SDL_FRect target = c.Target;
        SdlCroppedScaling::CropToShown(source, target, c.Shown);
        EXPECT_EQ(source.x, c.Source.x) << c.Name;
        EXPECT_EQ(source.y, c.Source.y) << c.Name;
        EXPECT_EQ(source.w, c.Source.w) << c.Name;
        EXPECT_EQ(source.h, c.Source.h) << c.Name;
        EXPECT_FLOAT_EQ(target.x, c.CroppedTo.x) << c.Name;
        EXPECT_FLOAT_EQ(target.y, c.CroppedTo.y) << c.Name;
        EXPECT_FLOAT_EQ(target.w, c.CroppedTo.w) << c.Name;
        EXPECT_FLOAT_EQ(target.h, c.CroppedTo.h) << c.Name;
    }
}

// The scratch is kept from one draw to the next while it is large enough, and grows when not.
TEST(SdlCroppedScaling, ScalesIntoOneScratchKeptWhileItIsLargeEnough) {
    testing::SoftwareSurface surface;
    SdlDrawClock clock;
    SdlCroppedScaling cropped(surface.Renderer(), clock);
    SDL_Texture* picture = SDL_CreateTexture(surface.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 4, 4);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(picture, nullptr, &pixels, &pitch);
    for (int y = 0; y < 4; ++y) {
        // Rows lie pitch bytes apart, which may be more than four pixels take, so the address is
        // computed from the pitch.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < 4; ++x) row[x] = 0xff00ff00u;
    }
    SDL_UnlockTexture(picture);

    clock.Tick();
    SDL_Texture* first = cropped.Scale(picture, {0, 0, 4, 4}, {-3, -3, 70, 70}, false, 64, 64);
    ASSERT_NE(first, nullptr);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(first, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 80) << "room for the output and a quarter more";
    EXPECT_EQ(cropped.Calls(), 1);
    // 75 by 40 still fits the scratch 80 wide, so the same texture comes back; the 90 asked for
    // next does not fit.
    EXPECT_EQ(cropped.Scale(picture, {0, 0, 4, 4}, {0, 0, 75, 40}, true, 64, 64), first);
    SDL_Texture* larger = cropped.Scale(picture, {0, 0, 4, 4}, {0, 0, 90, 40}, false, 64, 64);
    ASSERT_NE(larger, nullptr);
    SDL_QueryTexture(larger, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 90);

    SDL_SetTextureBlendMode(larger, SDL_BLENDMODE_NONE);
    // The last pixel of the 90 by 40 target, copied to the surface's first pixel, where it is
    // read.
    const SDL_Rect from{89, 39, 1, 1};
    const SDL_Rect to{0, 0, 1, 1};
    SDL_RenderCopy(surface.Renderer(), larger, &from, &to);
    // SDL may queue draw calls, so they are flushed before the surface's memory is read.
    SDL_RenderFlush(surface.Renderer());
    EXPECT_EQ(*static_cast<const std::uint32_t*>(surface.Surface()->pixels) & 0xffffff, 0x00ff00u)
        << "the picture reaches the corner of what was asked";
    SDL_DestroyTexture(picture);
}

}  // namespace
}  // namespace engine
