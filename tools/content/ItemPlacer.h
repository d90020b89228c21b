// Finds where a scene's objects stand: on the room's rest areas, the hidden items clear of one
// another and of every place the interface can cover at the default zoom, and clutter in front
// of a hidden item covering no more of it than that item's cap. For each hidden item it keeps
// points sampled over its shape and which of them something in front already covers, so that the
// caps hold for everything placed, not for each object alone.
//
// Every choice is drawn from the build's engine::Random in a fixed order: the same seed puts
// every object on the same spot.
#pragma once

#include "engine/core/Random.h"
#include "tools/content/Image.h"
#include "tools/content/InterfaceBands.h"
#include "tools/content/RoomPainter.h"
#include "tools/content/SceneSource.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vellmoor::content {

/// An object's rectangle in scene units: its lower-left corner at (X0, Y0), y up.
struct Box {
    float X0, Y0, X1, Y1;
    float Area() const { return std::max(0.0f, X1 - X0) * std::max(0.0f, Y1 - Y0); }
    float Overlap(const Box& o) const {
        return Box{std::max(X0, o.X0), std::max(Y0, o.Y0), std::min(X1, o.X1), std::min(Y1, o.Y1)}
            .Area();
    }
};

class ItemPlacer final {
public:
    ItemPlacer(const SceneSource& source, std::vector<RestArea> areas, engine::Random& random);

    /// A spot for a picture of a hidden item or of clutter, written to (x, y); false when every
    /// attempt failed. With near set, clutter is sought beside that box, which piles it around
    /// the items.
    bool FindSpot(const Image& picture, bool hidden, const Box* near, float& x, float& y);
    /// Records a hidden item at box whose shape is sampled at points; what is drawn in front of it
    /// may cover up to the share cap of those points.
    void AddHidden(const Box& box, std::vector<Point> points, float cap);
    /// Marks the points of hidden item i that a picture at (x, y) covers.
    void Cover(std::size_t i, const Image& picture, float x, float y);

    const std::vector<Box>& HiddenBoxes() const { return mHiddenBoxes; }
    const std::vector<Point>& ShapeOf(std::size_t i) const { return mShapes[i].Points; }

private:
    struct Sampled {
        std::vector<Point> Points;
        std::vector<char> Covered;
        int Count = 0;
        float Cap = 0;
    };

    const RestArea& pickArea();
    bool underInterface(const Box& box) const;
    /// The points of hidden item i that a picture at (x, y) would newly cover.
    int newlyCovered(std::size_t i, const Image& picture, float x, float y) const;

    float mTopLimit;  // the highest an object's top may reach
    std::vector<RestArea> mAreas;
    float mTotalWeight = 0;
    engine::Random& mRandom;
    std::vector<SceneBox> mInterface;
    std::vector<Box> mHiddenBoxes;
    std::vector<Sampled> mShapes;
};

}  // namespace vellmoor::content
