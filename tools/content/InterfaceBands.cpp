#include "tools/content/InterfaceBands.h"

#include "src/ui/HudMetrics.h"

#include <algorithm>
#include <cmath>

namespace vellmoor::content {

namespace {

using ui::HudMetrics;
using ui::HudRect;

// The HUD canvas scales with the screen's height from its 1080-unit reference.
constexpr float REFERENCE_HEIGHT = 1080.0f;
// The scene may sit this much off the screen's bottom edge (the shift that centres it between
// the bars), so the bands are grown by it.
constexpr float MARGIN = 16.0f;

bool inside(const std::vector<Point>& polygon, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
    }
    return in;
}

}  // namespace

const std::vector<AspectClass>& InterfaceBands::Classes() {
    static const std::vector<AspectClass> classes = {
        {"16:9", 1920, 1080, 1920},
        {"4:3", 1440, 1080, 1440},
        {"20:9", 2400, 1080, 1920},
    };
    return classes;
}

InterfaceBands::InterfaceBands(const AspectClass& aspect, int sceneWidth, int sceneHeight) : mAspect(aspect) {
    const float pixelsPerUnit = static_cast<float>(aspect.Height) / static_cast<float>(sceneHeight);
    const float canvasUnit = static_cast<float>(aspect.Height) / REFERENCE_HEIGHT;
    const bool sidePanel = aspect.CameraWidth < aspect.Width;
    mViewWidth = static_cast<float>(aspect.CameraWidth) / pixelsPerUnit;
    const float spare = static_cast<float>(sceneWidth) - mViewWidth;
    mMinLeft = spare >= 0 ? 0.0f : spare * 0.5f;
    mMaxLeft = spare >= 0 ? spare : spare * 0.5f;
    for (const HudRect& r : HudMetrics::ALL) {
        if (sidePanel && r.Where == HudRect::Place::BottomBar) continue;
        const float across = r.Where == HudRect::Place::SceneTop ? static_cast<float>(aspect.CameraWidth)
                                                                   : static_cast<float>(aspect.Width);
        const float x0 = r.AnchorX * across + (r.X - r.PivotX * r.W) * canvasUnit;
        const float y0 = r.AnchorY * static_cast<float>(aspect.Height) + (r.Y - r.PivotY * r.H) * canvasUnit;
        const float x1 = std::min(x0 + r.W * canvasUnit, static_cast<float>(aspect.CameraWidth));
        if (x1 <= x0) continue;  // beside the scene's part of the screen
        mBands.push_back({x0 / pixelsPerUnit - MARGIN, y0 / pixelsPerUnit - MARGIN, x1 / pixelsPerUnit + MARGIN,
                          (y0 + r.H * canvasUnit) / pixelsPerUnit + MARGIN});
    }
}

std::vector<SceneBox> InterfaceBands::At(float left) const {
    std::vector<SceneBox> out = mBands;
    for (SceneBox& b : out) {
        b.X0 += left;
        b.X1 += left;
    }
    return out;
}

std::vector<SceneBox> InterfaceBands::Swept() const {
    std::vector<SceneBox> out = mBands;
    for (SceneBox& b : out) {
        b.X0 += mMinLeft;
        b.X1 += mMaxLeft;
    }
    return out;
}

// A point lies under a band for the left edges in [x - X1, x - X0]; the worst position is where
// most points' intervals meet, found by a sweep over the interval ends.
float InterfaceBands::WorstCoverage(const std::vector<Point>& points) const {
    if (points.empty()) return 0.0f;
    std::vector<std::pair<float, int>> events;
    for (const Point& p : points) {
        std::vector<std::pair<float, float>> spans;
        for (const SceneBox& b : mBands) {
            if (p.Y < b.Y0 || p.Y > b.Y1) continue;
            const float from = std::max(p.X - b.X1, mMinLeft), to = std::min(p.X - b.X0, mMaxLeft);
            if (from <= to) spans.emplace_back(from, to);
        }
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 0; i < spans.size();) {
            float from = spans[i].first, to = spans[i].second;
            for (++i; i < spans.size() && spans[i].first <= to; ++i) to = std::max(to, spans[i].second);
            events.emplace_back(from, 1);
            events.emplace_back(to, -1);
        }
    }
    // At one place, openings count before closings: both ends of a span are covered positions.
    std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    int now = 0, worst = 0;
    for (const auto& [at, step] : events) worst = std::max(worst, now += step);
    return static_cast<float>(worst) / static_cast<float>(points.size());
}

std::vector<Point> PointsInside(const std::vector<Point>& polygon, float step) {
    std::vector<Point> out;
    if (polygon.size() < 3 || step <= 0) return out;
    float x0 = polygon[0].X, x1 = x0, y0 = polygon[0].Y, y1 = y0;
    for (const Point& p : polygon) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    for (float y = y0 + step * 0.5f; y < y1; y += step) {
        for (float x = x0 + step * 0.5f; x < x1; x += step) {
            if (inside(polygon, {x, y})) out.push_back({x, y});
        }
    }
    return out;
}

}  // namespace vellmoor::content
