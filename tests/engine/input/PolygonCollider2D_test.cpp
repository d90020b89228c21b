#include "engine/input/PolygonCollider2D.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PolygonCollider2D, ConcavePolygonsLeaveTheirNotchesOut) {
    World world;
    // A "U": the notch between x 10..20 above y 10 is outside.
    auto& u = world.CreateObject("u").AddComponent<PolygonCollider2D>(
        std::vector<Vec2>{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    struct Case {
        Vec2 Point;
        bool Inside;
    };
    const Case cases[] = {
        {{5, 25}, true},   {{25, 25}, true}, {{15, 5}, true},   {{15, 20}, false}, {{15, 29}, false},
        {{0, 0}, true},    {{30, 15}, true},  // on the outline
        {{20, 20}, true},                     // on the notch's wall
        {{-1, 5}, false},  {{31, 5}, false},  {{15, 31}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(u.OverlapPoint(c.Point), c.Inside) << c.Point.X << "," << c.Point.Y;
    }
    EXPECT_FALSE(world.CreateObject("line").AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {10, 10}})
                     .OverlapPoint({5, 5}));
}

TEST(PolygonCollider2D, FollowsItsObjectsRotationScaleAndParents) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({100, 100, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& item = world.CreateObject("item", &parent);
    item.GetTransform().SetLocalRotation(90.0f);
    // A 10 × 4 bar along local x; turned a quarter and doubled, it spans 8 × 20 upwards.
    auto& bar = item.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, -2}, {10, -2}, {10, 2}, {0, 2}});
    EXPECT_TRUE(bar.OverlapPoint({100, 119}));
    EXPECT_TRUE(bar.OverlapPoint({97, 110}));
    EXPECT_FALSE(bar.OverlapPoint({110, 101}));  // where the unturned bar would be
    EXPECT_FALSE(bar.OverlapPoint({100, 121}));
    item.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(bar.OverlapPoint({100, 100}));  // a flattened shape catches nothing
}

}  // namespace
}  // namespace engine
