/*
 * Turns a picture's alpha channel into a small convex polygon and measures polygon areas.
 * TraceHull gathers candidate corners row by row, sorts them, builds the hull in two sweeps and
 * then removes corners until the limit is met.
 */
#include "tools/content/Outline.h"

#include <algorithm>
#include <cmath>

namespace vellmoor::content {

namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn with y up, 0 when the
// points lie on one line.
float cross(Point o, Point a, Point b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

}  // namespace

float PolygonArea(const std::vector<Point>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        // The modulo joins the last corner back to the first.
        const Point& b = polygon[(i + 1) % polygon.size()];
        area += a.X * b.Y - b.X * a.Y;
    }
    return area * 0.5f;
}

std::vector<Point> TraceHull(const Image& image, std::uint8_t alphaThreshold, std::size_t maxPoints) {
    // Each row's outermost opaque pixels contribute their outer corners; the hull of those is the
    // hull of the whole opaque area.
    std::vector<Point> corners;
    const int h = image.Height();
    for (int row = 0; row < h; ++row) {
        int left = -1, right = -1;
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, row).A > alphaThreshold) {
                if (left < 0) left = x;
                right = x;
            }
        }
        if (left < 0) continue;
        // Coordinates are pixel edges, not centres: in a picture 4 high, row 0 spans y 3 to 4.
        // Hence also right + 1 below.
        float top = static_cast<float>(h - row), bottom = static_cast<float>(h - row - 1);
        corners.push_back({static_cast<float>(left), top});
        corners.push_back({static_cast<float>(left), bottom});
        corners.push_back({static_cast<float>(right + 1), top});
        corners.push_back({static_cast<float>(right + 1), bottom});
    }
    if (corners.size() < 3) return {};
    // The sweeps need this order, and unique removes only neighbouring duplicates, such as the
    // corners two adjacent rows share.
    std::sort(corners.begin(), corners.end(), [](Point a, Point b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    corners.erase(std::unique(corners.begin(), corners.end(), [](Point a, Point b) { return a.X == b.X && a.Y == b.Y; }),
                  corners.end());
    // Andrew's monotone chain.
    std::vector<Point> hull(2 * corners.size());
    std::size_t k = 0;
    for (const Point& p : corners) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The way back, from the last point but one, forms the upper side. The bound t stops it from
    // removing points of the finished lower side.
    for (std::size_t i = corners.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
        hull[k++] = corners[i];
    }
    // The second sweep ends on the starting point again, so the last entry is a repeat.
    hull.resize(k - 1);
    // Thin the corners, always dropping the one whose triangle with its neighbours is smallest.
    while (hull.size() > std::max<std::size_t>(maxPoints, 3)) {
        std::size_t best = 0;
        float bestArea = INFINITY;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Point& a = hull[(i + hull.size() - 1) % hull.size()];
            const Point& b = hull[(i + 1) % hull.size()];
            // Doubled areas serve as well as true ones for a comparison; on a tie the earlier
            // corner goes.
            float area = std::abs(cross(a, hull[i], b));
            if (area < bestArea) {
                bestArea = area;
                best = i;
            }
        }
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return hull;
}

}  // namespace vellmoor::content
