// The value a tween interpolates, held as up to four floats so that one pooled tween slot can
// carry a float, a Vec2, a Vec3 or a Color without knowing which. Interpolation is per
// component; the unused components stay zero.
#pragma once

#include "engine/core/Math.h"

#include <type_traits>

namespace engine {

struct TweenValue final {
    float V[4] = {};
};

/// The types a tween can carry.
template <class T>
concept TweenValueType = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

constexpr TweenValue ToTweenValue(float v) { return {{v, 0.0f, 0.0f, 0.0f}}; }
constexpr TweenValue ToTweenValue(Vec2 v) { return {{v.X, v.Y, 0.0f, 0.0f}}; }
constexpr TweenValue ToTweenValue(Vec3 v) { return {{v.X, v.Y, v.Z, 0.0f}}; }
constexpr TweenValue ToTweenValue(Color c) { return {{c.R, c.G, c.B, c.A}}; }

/// Per component, as every tween interpolates.
constexpr TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
    TweenValue r;
    for (int i = 0; i < 4; ++i) r.V[i] = a.V[i] + (b.V[i] - a.V[i]) * t;
    return r;
}

template <TweenValueType T>
constexpr T FromTweenValue(const TweenValue& v) {
    if constexpr (std::is_same_v<T, float>) {
        return v.V[0];
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {v.V[0], v.V[1]};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return {v.V[0], v.V[1], v.V[2]};
    } else {
        return {v.V[0], v.V[1], v.V[2], v.V[3]};
    }
}

}  // namespace engine
