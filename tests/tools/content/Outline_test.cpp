/*
 * Checks the hull traced around a picture's opaque pixels: its shape and area, the direction of
 * its axes, and the faint or empty input that gives no hull.
 */
#include "tools/content/Outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellmoor::content {
namespace {

// Takes the cross product at each three neighbouring corners, wrapping round; zero passes, so
// corners in line are allowed. (0,0), (1,0), (1,1) gives 1, a left turn.
bool convexCounterClockwise(const std::vector<Point>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        const Point& c = p[(i + 2) % p.size()];
        if ((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X) < 0) return false;
    }
    return true;
}

TEST(OutlineTest, DiscGivesARoundConvexHullCloseToItsArea) {
    Image img(100, 80);
    img.FillEllipse(50, 40, 30, 30, Rgba{200, 50, 50, 255});
    auto hull = TraceHull(img, 64, 16);
    ASSERT_GE(hull.size(), 8u);  // a disc is not traced as a box
    EXPECT_LE(hull.size(), 16u);
    EXPECT_TRUE(convexCounterClockwise(hull));
    // About 2827 square pixels, so the hull may measure some 2601 to 3054.
    float area = PolygonArea(hull), disc = 3.14159f * 30 * 30;
    EXPECT_GT(area, disc * 0.92f);
    EXPECT_LT(area, disc * 1.08f);
    for (const Point& p : hull) {
        EXPECT_GE(p.X, 19);
        EXPECT_LE(p.X, 81);
        EXPECT_GE(p.Y, 9);
        EXPECT_LE(p.Y, 71);
    }
}

TEST(OutlineTest, UsesLowerLeftOriginWithYUp) {
    // An opaque block in the top rows of the picture lies high in local coordinates.
    Image img(10, 10);
    // Rows 0 to 2 from the top of ten become y 7 to 10.
    img.FillRect(0, 0, 10, 3, Rgba{0, 0, 0, 255});
    auto hull = TraceHull(img);
    ASSERT_EQ(hull.size(), 4u);
    for (const Point& p : hull) EXPECT_GE(p.Y, 7);
}

TEST(OutlineTest, IgnoresFaintPixelsAndGivesNothingForAnEmptyPicture) {
    Image img(20, 20);
    EXPECT_TRUE(TraceHull(img).empty());
    img.FillRect(0, 0, 20, 20, Rgba{0, 0, 0, 30});
    EXPECT_TRUE(TraceHull(img, 64).empty());
}

}  // namespace
}  // namespace vellmoor::content
