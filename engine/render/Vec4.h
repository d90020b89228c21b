// A four-component vector: the vector parameters of materials (a position packed as x, y, 0, 0,
// a colour as r, g, b, a).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Vec4 final {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z = 0.0f, float w = 0.0f) : X(x), Y(y), Z(z), W(w) {}
    constexpr explicit Vec4(Color c) : X(c.R), Y(c.G), Z(c.B), W(c.A) {}

    constexpr Vec2 XY() const { return {X, Y}; }
    constexpr Color ToColor() const { return {X, Y, Z, W}; }
    constexpr bool operator==(const Vec4&) const = default;
    static constexpr Vec4 Lerp(Vec4 a, Vec4 b, float t) {
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t, a.W + (b.W - a.W) * t};
    }
};

}  // namespace engine
