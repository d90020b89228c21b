/*
 * Computes the feedback marks pixel by pixel from distance and angle formulas. Each public method
 * describes its shape as a shader, a function from a point to a colour, and paint wraps it in a
 * sprite whose texture calls the shader for every pixel when needed. The function-local statics
 * keep each sprite, and the strokes the shaders refer to, for the life of the program.
 */
#include "src/ui/MarkPictures.h"

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <string>

namespace vellmoor::ui {

namespace {

constexpr int SIDE = 128;

struct Segment final {
    engine::Vec2 A;
    engine::Vec2 B;
};

// Projects p onto the line and clamps t to the segment, so points past an end measure to that end.
// For (30,30) to (98,98) and p (98,30), t is 4624 / 9248 = 0.5, the nearest point is (64,64) and
// the distance about 48. A and B must differ, or the division is by zero.
float distanceToSegment(engine::Vec2 p, const Segment& s) {
    const engine::Vec2 ab = s.B - s.A;
    const float t = std::clamp(((p.X - s.A.X) * ab.X + (p.Y - s.A.Y) * ab.Y) / (ab.X * ab.X + ab.Y * ab.Y), 0.0f, 1.0f);
    return engine::Vec2::Distance(p, s.A + ab * t);
}

float distanceToStroke(engine::Vec2 p, std::span<const Segment> stroke) {
    // Taking the smallest distance merges the segments into one shape with no seam at the joint.
    // An empty stroke stays at 1e9 and paints nothing.
    float d = 1e9f;
    for (const auto& s : stroke) d = std::min(d, distanceToSegment(p, s));
    return d;
}

// A pixel's colour and coverage for a point in the square (pixels, origin top-left).
using Shader = std::function<engine::Color(engine::Vec2)>;

// Painted when a renderer first draws it: a headless run never does.
std::shared_ptr<const engine::Sprite> paint(const std::string& name, Shader shader) {
    return engine::Sprite::Create(engine::Texture::FromPainter(name, SIDE, SIDE, [shader = std::move(shader)] {
        engine::Texture::Bytes rgba(static_cast<std::size_t>(SIDE * SIDE * 4), 0);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // Samples at the pixel's centre, hence the half.
                const engine::Color c = shader({x + 0.5f, y + 0.5f});
                // Rows run top to bottom with four bytes a pixel: x 1, y 2 starts at (2 * 128 + 1)
                // * 4 = 1028.
                const auto at = static_cast<std::size_t>((y * SIDE + x) * 4);
                rgba[at] = static_cast<std::uint8_t>(std::clamp(c.R, 0.0f, 1.0f) * 255.0f);
                rgba[at + 1] = static_cast<std::uint8_t>(std::clamp(c.G, 0.0f, 1.0f) * 255.0f);
                rgba[at + 2] = static_cast<std::uint8_t>(std::clamp(c.B, 0.0f, 1.0f) * 255.0f);
                rgba[at + 3] = static_cast<std::uint8_t>(std::clamp(c.A, 0.0f, 1.0f) * 255.0f);
            }
        }
        return rgba;
    }));
}

// A stroke of the given half width in fill colour, ringed by an outline of the given width.
Shader outlinedStroke(std::span<const Segment> stroke, float halfWidth, float outline, engine::Color fill,
                      engine::Color edge) {
    // The lambda keeps only a view of the segments, so their array must outlive the sprite.
    return [stroke, halfWidth, outline, fill, edge](engine::Vec2 p) {
        const float d = distanceToStroke(p, stroke);
        // Gives a one-pixel ramp centred on the edge. With a half width of 10, fill is full at
        // distance 9.5, half at 10 and gone at 10.5; with an outline of 6, coverage fades likewise
        // around 16.
        const float inside = std::clamp(halfWidth - d + 0.5f, 0.0f, 1.0f);
        const float covered = std::clamp(halfWidth + outline - d + 0.5f, 0.0f, 1.0f);
        engine::Color c = engine::Color::Lerp(edge, fill, inside);
        c.A = covered;
        return c;
    };
}

}  // namespace

std::shared_ptr<const engine::Sprite> MarkPictures::Tick() {
    // Y grows downwards, so the short arm descends to (52,94) and the long one rises to (104,32).
    // The stroke reaches 16 pixels further and still fits the square.
    static const std::array<Segment, 2> stroke{Segment{{26.0f, 66.0f}, {52.0f, 94.0f}},
                                               Segment{{52.0f, 94.0f}, {104.0f, 32.0f}}};
    static const auto sprite = paint("mark_tick", outlinedStroke(stroke, 10.0f, 6.0f, engine::Color::FromHex(0x3CC850),
                                                                 engine::Color::FromHex(0x14301A)));
    return sprite;
}

std::shared_ptr<const engine::Sprite> MarkPictures::Cross() {
    static const std::array<Segment, 2> stroke{Segment{{30.0f, 30.0f}, {98.0f, 98.0f}},
                                               Segment{{98.0f, 30.0f}, {30.0f, 98.0f}}};
    static const auto sprite = paint("mark_cross", outlinedStroke(stroke, 10.0f, 6.0f, engine::Color::FromHex(0xE8281E),
                                                                  engine::Color::White()));
    return sprite;
}

std::shared_ptr<const engine::Sprite> MarkPictures::Glow() {
    static const auto sprite = paint("mark_glow", [](engine::Vec2 p) {
        const float r = engine::Vec2::Distance(p, {SIDE * 0.5f, SIDE * 0.5f}) / (SIDE * 0.5f);
        const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
        // Smoothstep flattens the fade at the centre and rim: a of 0.5 gives 0.5, 0.25 gives about
        // 0.16. Corners lie beyond radius 1 and stay transparent.
        return engine::Color{1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)};
    });
    return sprite;
}

std::shared_ptr<const engine::Sprite> MarkPictures::Burst() {
    constexpr int RAYS = 12;
    static const auto sprite = paint("mark_burst", [](engine::Vec2 p) {
        const engine::Vec2 d = p - engine::Vec2{SIDE * 0.5f, SIDE * 0.5f};
        const float r = std::hypot(d.X, d.Y) / (SIDE * 0.5f);
        // Measures the angle in rays, so a full turn is 12 and each whole number is a ray's axis.
        // The jump of atan2 from 6 to -6 falls on an axis and leaves no seam.
        const float angle = std::atan2(d.Y, d.X) * RAYS / (2.0f * std::numbers::pi_v<float>);
        // Rays narrow towards their tips; the core is solid.
        const float ray = std::abs(angle - std::round(angle));
        // Half width in the same ray units: 0.265 at half radius, 0.04 at the rim. The factor 12
        // below softens edges over a twelfth of a unit.
        const float width = 0.45f * (1.0f - r) + 0.04f;
        const float onRay = std::clamp((width - ray) * 12.0f, 0.0f, 1.0f);
        const float core = std::clamp((0.3f - r) * 12.0f, 0.0f, 1.0f);
        const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
        return engine::Color{1.0f, 1.0f, 1.0f, std::max(onRay, core) * fade};
    });
    return sprite;
}

}  // namespace vellmoor::ui
