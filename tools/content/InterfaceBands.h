// Where the game's interface lies over a scene at the default zoom, for one aspect class of
// screen: the rectangles of the HUD's table (src/ui/HudMetrics.h, the numbers the game lays its
// HUD out by) mapped into scene units for every horizontal camera position the default zoom can
// reach. The default zoom shows the scene's full height, so a camera only pans sideways, by the
// width the scene has beyond the view.
//
// The builder keeps hidden items out of the bands swept over every position; the checker measures
// the largest share of an item's shape that any single position puts under the interface.
#pragma once

#include "tools/content/Image.h"

#include <string>
#include <vector>

namespace vellmoor::content {

struct SceneBox {
    float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // scene units, y up
    bool Overlaps(const SceneBox& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
};

/// A screen shape the game lays out for: its size in pixels and the part the scene camera gets.
struct AspectClass {
    std::string Name;  // "16:9"
    int Width = 0, Height = 0;
    int CameraWidth = 0;  // from the left edge; less than Width where a side panel stands beside
};

class InterfaceBands final {
public:
    /// 16:9 and 4:3 give the scene the whole screen; 20:9 gives it a 16:9 part at the left with
    /// the search list and the hint button on a side panel.
    static const std::vector<AspectClass>& Classes();

    InterfaceBands(const AspectClass& aspect, int sceneWidth, int sceneHeight);

    const AspectClass& Aspect() const { return mAspect; }
    /// Scene units the view spans across at the default zoom.
    float ViewWidth() const { return mViewWidth; }
    /// The view's left edge ranges over [MinLeft, MaxLeft] (one position when the scene is no
    /// wider than the view: centred).
    float MinLeft() const { return mMinLeft; }
    float MaxLeft() const { return mMaxLeft; }
    /// The interface over the scene with the view's left edge at left.
    std::vector<SceneBox> At(float left) const;
    /// Each band's extent over every reachable position.
    std::vector<SceneBox> Swept() const;
    /// The largest fraction of the points that any one reachable position puts under the interface.
    float WorstCoverage(const std::vector<Point>& points) const;

private:
    AspectClass mAspect;
    float mViewWidth = 0, mMinLeft = 0, mMaxLeft = 0;
    std::vector<SceneBox> mBands;  // at left = 0
};

/// Sample points spread over a convex polygon, about step units apart.
std::vector<Point> PointsInside(const std::vector<Point>& polygon, float step);

}  // namespace vellmoor::content
