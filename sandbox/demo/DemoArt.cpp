/*
 * Computes the demo's textures pixel by pixel into RGBA byte buffers, four bytes to a pixel, and
 * hands each buffer over to a Texture. Colours stay as floats while they are blended, and put
 * converts them to bytes at the end. The backdrop paints its layers from back to front, while the
 * gem and the panel get their shape from alpha, computed from a distance to a centre or a corner.
 */
#include "sandbox/demo/DemoArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sandbox::demo {
namespace {

using engine::Color;

// Clamping comes first so that a channel above 1 can't wrap round: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.0f)); }

// Doesn't check bounds: x and y must lie inside the buffer. At width 2048, pixel (3, 1) starts at
// byte (2048 + 3) * 4 = 8204.
void put(engine::Texture::Bytes& rgba, int width, int x, int y, Color c) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = byte(c.R);
    p[1] = byte(c.G);
    p[2] = byte(c.B);
    p[3] = byte(c.A);
}

}  // namespace

std::shared_ptr<engine::Texture> DemoArt::Backdrop() {
    constexpr int W = BACKDROP_WIDTH;
    constexpr int H = BACKDROP_HEIGHT;
    engine::Texture::Bytes rgba(static_cast<std::size_t>(W) * H * 4);
    const Color skyTop = Color::FromHex(0x2b5fa8);
    const Color skyLow = Color::FromHex(0xbfe3f5);
    const Color hill = Color::FromHex(0x3f8f4a);
    const Color hillFar = Color::FromHex(0x74b36b);
    const Color sun = Color::FromHex(0xffd54a);
    const Color grid = Color::FromHex(0xffffff, 0.35f);
    for (int row = 0; row < H; ++row) {
        const float y = static_cast<float>(H - 1 - row);  // rows run from the top; y is up
        for (int x = 0; x < W; ++x) {
            const float fx = static_cast<float>(x);
            Color c = Color::Lerp(skyLow, skyTop, y / H);
            const float sunDistance = std::hypot(fx - 1600.0f, y - 1200.0f);
            if (sunDistance < 140.0f) c = sun;
            const float far = 620.0f + 110.0f * std::sin(fx / 260.0f);
            const float near = 420.0f + 160.0f * std::sin(fx / 410.0f + 1.3f);
            // The order of these tests is the depth order: far hills cover sun and sky, near hills
            // cover both, and the grid lies over everything. The near ridge is at least 420 - 160
            // = 260 high, so dividing by it is sound.
            if (y < far) c = hillFar;
            if (y < near) c = Color::Lerp(hill, Color::FromHex(0x24572c), (near - y) / near);
            if (x % GRID_STEP < 2 || static_cast<int>(y) % GRID_STEP < 2) c = Color::Lerp(c, grid, grid.A);
            c.A = 1.0f;
            put(rgba, W, x, row, c);
        }
    }
    return engine::Texture::FromPixels("demo_backdrop", W, H, std::move(rgba));
}

std::shared_ptr<engine::Texture> DemoArt::Gem(Color color) {
    constexpr int S = GEM_SIZE;
    engine::Texture::Bytes rgba(static_cast<std::size_t>(S) * S * 4);
    const float centre = (S - 1) * 0.5f;
    const float radius = S * 0.45f;
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            const float d = std::hypot(x - centre, y - centre);
            const float shine = engine::Clamp01(1.0f - std::hypot(x - centre * 0.7f, y - centre * 0.7f) / radius);
            Color c = Color::Lerp(color, Color::White(), shine * 0.6f);
            // Fades the rim over one pixel: the radius is 43.2, so alpha is 1 up to a distance of
            // 42.7, 0.5 at 43.2 and 0 from 43.7.
            c.A = engine::Clamp01(radius - d + 0.5f);
            put(rgba, S, x, y, c);
        }
    }
    return engine::Texture::FromPixels("demo_gem", S, S, std::move(rgba));
}

std::shared_ptr<engine::Texture> DemoArt::Panel(int width, int height, int radius) {
    engine::Texture::Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the nearest point of the rectangle inset by radius, so only corners are
            // rounded. With radius 10, pixel (0, 0) is measured from (10, 10), 14.1 away, and is
            // transparent. Both width and height must exceed twice the radius, because std::clamp
            // needs its low bound not above its high one.
            const float cx = static_cast<float>(std::clamp(x, radius, width - 1 - radius));
            const float cy = static_cast<float>(std::clamp(y, radius, height - 1 - radius));
            const float d = std::hypot(x - cx, y - cy);
            put(rgba, width, x, y, {1, 1, 1, engine::Clamp01(radius - d + 0.5f)});
        }
    }
    return engine::Texture::FromPixels("demo_panel", width, height, std::move(rgba));
}

}  // namespace sandbox::demo
