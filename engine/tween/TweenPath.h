// The curve of a path tween: a Catmull-Rom curve from the start through every waypoint, beyond
// the ends continuing the first and last chords, travelled at constant speed. Segment lengths
// are measured once, when the tween starts, from `resolution` samples per segment; a point at a
// share of the distance is found along the same samples.
//
// Plain data held in place by a pooled tween slot: up to MAX_WAYPOINTS waypoints, no allocation.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>

namespace engine {

class TweenPath final {
public:
    static constexpr int MAX_WAYPOINTS = 8;

    TweenPath() = default;
    /// Longer lists keep their first MAX_WAYPOINTS - 1 waypoints and the last; resolution is at
    /// least 1.
    TweenPath(std::span<const Vec3> waypoints, int resolution);

    /// Sets where the curve starts and measures it.
    void Start(Vec3 from);
    /// The last waypoint, or the start without any.
    Vec3 End() const { return mPoints[static_cast<std::size_t>(mSegments)]; }
    /// The point at a share 0..1 of the curve's length (the end from 1 on).
    Vec3 At(float progress) const;

private:
    Vec3 segmentPoint(int segment, float u) const;

    std::array<Vec3, MAX_WAYPOINTS + 1> mPoints{};  // [0] is the start
    std::array<float, MAX_WAYPOINTS> mLengths{};
    int mSegments = 0;
    int mResolution = 1;
    float mLength = 0.0f;
};

}  // namespace engine
