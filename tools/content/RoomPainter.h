// Paints a room's backdrop from its source: wall and floor with their patterns, the furniture
// with drop shadows, and the places where objects can rest (shelf boards, table tops, the floor).
// The picture comes out unlit; the builder adds contact shadows for the objects it places and
// then lights everything with the room's LightField.
#pragma once

#include "engine/core/Random.h"
#include "tools/content/Image.h"
#include "tools/content/SceneSource.h"

#include <vector>

namespace vellmoor::content {

/// A place objects can stand on: their bottom edge lies at a height in [Y0, Y1] (scene units) and
/// they stay within [X0, X1].
struct RestArea {
    float X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    float Weight = 1;
};

class RoomPainter final {
public:
    RoomPainter(const SceneSource& source, engine::Random& random);

    /// Paints the whole room and collects the rest areas.
    Image Paint();
    const std::vector<RestArea>& RestAreas() const { return mAreas; }

private:
    // Scene rectangles (y up) to image coordinates (y down).
    float iy(float y) const { return static_cast<float>(mSource.Height) - y; }
    void rect(float x, float y, float w, float h, Rgba c);
    void shadow(float x, float y, float w, float h, float spread, float opacity);

    void paintWall();
    void paintFloor();
    void paintPiece(const FurnitureSpec& f);
    void window(const FurnitureSpec& f);
    void door(const FurnitureSpec& f);
    void painting(const FurnitureSpec& f);
    void shelf(const FurnitureSpec& f);
    void table(const FurnitureSpec& f);
    void cabinet(const FurnitureSpec& f, bool counter);
    void bed(const FurnitureSpec& f);
    void sofa(const FurnitureSpec& f);
    void rug(const FurnitureSpec& f);
    void lamp(const FurnitureSpec& f);
    void clock(const FurnitureSpec& f);
    void fireplace(const FurnitureSpec& f);
    void books(float x0, float x1, float y, float maxH);

    const SceneSource& mSource;
    engine::Random& mRandom;
    Image mImage;
    std::vector<RestArea> mAreas;
};

}  // namespace vellmoor::content
