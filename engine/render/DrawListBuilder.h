// Builds the World's DrawList for a frame: the cameras by depth with the sprite renderers each
// sees (culled to its view, sorted by order, then by z, then by the order they woke in), then the
// canvases by sort order with their images and texts in tree order.
//
// The builder keeps the previous frame's list to compare with, and reuses both lists' storage,
// so building a steady frame allocates nothing. Call Build after World::Step.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;
class SpriteRenderer;
class World;

class DrawListBuilder final {
public:
    /// Builds the list for the World's current state and screen; the returned list lives until
    /// the next Build.
    const DrawList& Build(World& world);
    const DrawList& Current() const { return mCurrent; }

private:
    struct SpriteEntry final {
        const SpriteRenderer* Renderer;
        int Order;
        float Z;
        std::size_t Index;  // creation order
        Vec2 Corners[4];    // world space
        Rect Bounds;
    };

    void gatherSprites(World& world);
    void drawCameras(World& world);
    void drawCanvases(World& world);

    DrawList mCurrent;
    DrawList mPrevious;
    std::vector<SpriteEntry> mSprites;
    std::vector<const SpriteEntry*> mVisible;
    std::vector<Camera*> mCameras;
    std::vector<Canvas*> mCanvases;
    bool mBuilt = false;
};

}  // namespace engine
