/*
 * Computes the light at a scene point and multiplies a picture's colours by it. At starts from the
 * dimmed ambient level and adds each light in reach; Apply calls it for every visible pixel. Apply
 * changes the picture in place, so a second call would light it twice.
 */
#include "tools/content/LightField.h"

#include <algorithm>
#include <cmath>

namespace vellmoor::content {

LightField::LightField(const SceneSource& source) : mSource(source) {}

void LightField::At(float x, float y, float out[3]) const {
    float base = mSource.Ambient;
    float nx = (x / mSource.Width - 0.5f) * 2.0f, ny = (y / mSource.Height - 0.5f) * 2.0f;
    // The factor is 1 at the centre, 0.89 at the middle of an edge and 0.78 in a corner.
    base *= 1.0f - 0.22f * std::min(1.0f, (nx * nx + ny * ny) * 0.5f);
    // Contact darkness along the skirting, fading over 90 units below and 40 above.
    float d = y - mSource.FloorLine;
    if (d < 0 && d > -90) base *= 0.80f + 0.20f * (-d / 90.0f);
    if (d >= 0 && d < 40) base *= 0.86f + 0.14f * (d / 40.0f);
    out[0] = out[1] = out[2] = base;
    for (const LightSpec& l : mSource.Lights) {
        float dx = x - l.X, dy = y - l.Y;
        float f = 1.0f - std::sqrt(dx * dx + dy * dy) / l.Radius;
        // Must come before the squaring, which would turn a negative value beyond the radius into
        // light.
        if (f <= 0) continue;
        f = f * f * l.Strength;
        out[0] += f * l.Color.R / 255.0f;
        out[1] += f * l.Color.G / 255.0f;
        out[2] += f * l.Color.B / 255.0f;
    }
}

void LightField::Apply(Image& image, float originX, float originY) const {
    const int h = image.Height();
    float m[3];
    for (int row = 0; row < h; ++row) {
        // Row 0 is the top while y points up; 0.5 samples the pixel's centre.
        float y = originY + (h - row - 0.5f);
        for (int x = 0; x < image.Width(); ++x) {
            Rgba& p = image.At(x, row);
            if (p.A == 0) continue;
            At(originX + x + 0.5f, y, m);
            auto ch = [](std::uint8_t v, float f) {
                // Multipliers may exceed 1, so 200 * 1.5 = 300 is held at 255.
                return static_cast<std::uint8_t>(std::clamp(std::lround(v * f), 0L, 255L));
            };
            p = {ch(p.R, m[0]), ch(p.G, m[1]), ch(p.B, m[2]), p.A};
        }
    }
}

}  // namespace vellmoor::content
