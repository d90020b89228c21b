/*
 * Builds a curve through a fixed array of points and walks it by distance. The constructor fills
 * slots 1 onwards and leaves slot 0 to Start, which supplies the first point and the lengths that
 * At reads; until it has run, At returns the last waypoint. Start and At sample segmentPoint at
 * the same steps, so a distance measured by one can be looked up by the other.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::span<const Vec3> waypoints, int resolution)
    : mResolution(std::max(1, resolution)) {
    std::size_t count = waypoints.size();
    if (count > static_cast<std::size_t>(MAX_WAYPOINTS)) {
        count = MAX_WAYPOINTS;
        // Nine waypoints: the first seven fill slots 1 to 7 and the ninth slot 8, so the curve
        // still ends at the caller's last point.
        std::copy_n(waypoints.begin(), count - 1, mPoints.begin() + 1);
        mPoints[count] = waypoints.back();
    } else {
        std::copy(waypoints.begin(), waypoints.end(), mPoints.begin() + 1);
    }
    mSegments = static_cast<int>(count);
}

Vec3 TweenPath::segmentPoint(int segment, float u) const {
    const auto i = static_cast<std::size_t>(segment);
    const Vec3 p1 = mPoints[i];
    const Vec3 p2 = mPoints[i + 1];
    // An outer segment has no neighbour on one side, so one is mirrored: p1 = 0 and p2 = 10 give
    // p0 = -10. This also keeps i - 1 and i + 2 within the points in use.
    const Vec3 p0 = segment == 0 ? p1 * 2.0f - p2 : mPoints[i - 1];
    const Vec3 p3 = segment + 1 == mSegments ? p2 * 2.0f - p1 : mPoints[i + 2];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

void TweenPath::Start(Vec3 from) {
    mPoints[0] = from;
    mLength = 0.0f;
    for (int s = 0; s < mSegments; ++s) {
        float length = 0.0f;
        Vec3 previous = mPoints[static_cast<std::size_t>(s)];
        for (int k = 1; k <= mResolution; ++k) {
            const Vec3 next =
                segmentPoint(s, static_cast<float>(k) / static_cast<float>(mResolution));
            length += (next - previous).Length();
            previous = next;
        }
        mLengths[static_cast<std::size_t>(s)] = length;
        mLength += length;
    }
}

Vec3 TweenPath::At(float progress) const {
    if (mSegments == 0 || mLength <= 0.0f || progress >= 1.0f) return End();
    float distance = Clamp01(progress) * mLength;
    int s = 0;
    // With lengths 3 and 5, progress 0.5 is distance 4, which becomes 1 into segment 1. Stopping
    // at the last segment keeps rounding from running past it.
    while (s < mSegments - 1 && distance > mLengths[static_cast<std::size_t>(s)]) {
        distance -= mLengths[static_cast<std::size_t>(s)];
        ++s;
    }
    const float samples = static_cast<float>(mResolution);
    float travelled = 0.0f;
    Vec3 previous = mPoints[static_cast<std::size_t>(s)];
    for (int k = 1; k <= mResolution; ++k) {
        const Vec3 next = segmentPoint(s, static_cast<float>(k) / samples);
        const float piece = (next - previous).Length();
        // Pieces without length are passed over, as they would divide by zero.
        if (piece > 0.0f && travelled + piece >= distance) {
            const float u = (static_cast<float>(k - 1) + (distance - travelled) / piece) / samples;
            return segmentPoint(s, u);
        }
        travelled += piece;
        previous = next;
    }
    // Reached when rounding leaves distance beyond the summed pieces, or when the segment has no
    // length.
    return mPoints[static_cast<std::size_t>(s + 1)];
}

}  // namespace engine
