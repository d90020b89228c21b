#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engine {
namespace {

float closestApproach(const TweenPath& path, Vec3 point) {
    float closest = 1e9f;
    for (int i = 0; i <= 2000; ++i) {
        closest = std::min(closest, (path.At(static_cast<float>(i) / 2000.0f) - point).Length());
    }
    return closest;
}

// A path longer than the slot holds keeps its first waypoints and its goal, dropping the middle
// ones, and still runs from its start to that goal.
TEST(TweenPath, ALongPathKeepsItsFirstWaypointsAndItsGoal) {
    std::vector<Vec3> waypoints;
    for (int i = 1; i <= TweenPath::MAX_WAYPOINTS + 3; ++i) {
        waypoints.push_back({10.0f * static_cast<float>(i), i % 2 == 0 ? 10.0f : -10.0f, 0.0f});
    }
    TweenPath path(waypoints, 8);
    path.Start({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(path.At(0.0f), Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(path.End(), waypoints.back());
    EXPECT_EQ(path.At(1.0f), waypoints.back());
    for (int i = 0; i < TweenPath::MAX_WAYPOINTS - 1; ++i) {
        EXPECT_LT(closestApproach(path, waypoints[static_cast<std::size_t>(i)]), 0.1f)
            << "kept " << i;
    }
    for (std::size_t i = TweenPath::MAX_WAYPOINTS - 1; i + 1 < waypoints.size(); ++i) {
        EXPECT_GT(closestApproach(path, waypoints[i]), 1.0f) << "dropped " << i;
    }
}

// Without waypoints, or with a curve of no length, the path stays where it starts.
TEST(TweenPath, APathOfNoLengthStaysAtItsStart) {
    const Vec3 start{4.0f, 5.0f, 6.0f};
    TweenPath none({}, 5);
    none.Start(start);
    EXPECT_EQ(none.At(0.5f), start);
    const std::array<Vec3, 2> onTheSpot{start, start};
    TweenPath still(onTheSpot, 0);
    still.Start(start);
    EXPECT_EQ(still.At(0.3f), start);
}

}  // namespace
}  // namespace engine
