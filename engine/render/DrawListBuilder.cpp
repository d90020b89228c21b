/*
 * Turns the World's state into a draw list, filling one of two lists that trade places on each
 * Build. Enabled sprites are gathered once with world-space corners and bounds; each camera then
 * filters and sorts that shared array for its own pass. Canvases come last, so their passes follow
 * the cameras'. The finished list is compared with the previous one to settle its revision.
 */
#include "engine/render/DrawListBuilder.h"

#include "engine/core/World.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/DrawListWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The comparisons are inclusive, so bounds that only touch the view's edge still count as visible.
bool overlaps(const Rect& a, const Rect& b) {
    return a.X <= b.XMax() && b.X <= a.XMax() && a.Y <= b.YMax() && b.Y <= a.YMax();
}

}  // namespace

const DrawList& DrawListBuilder::Build(World& world) {
    // After the swap mPrevious holds the last frame, and mCurrent an older one whose storage is
    // refilled.
    std::swap(mCurrent, mPrevious);
    mCurrent.Clear();
    const Screen& screen = world.Static<Screen>();
    mCurrent.ScreenWidth = screen.Width();
    mCurrent.ScreenHeight = screen.Height();
    gatherSprites(world);
    drawCameras(world);
    drawCanvases(world);
    const std::uint64_t previous = mPrevious.mRevision;
    // The number comes from mPrevious because mCurrent's own is left over from an older frame. The
    // first Build gives 1 even for an empty list, since mBuilt is still false.
    mCurrent.mRevision = mBuilt && mCurrent.SameContent(mPrevious) ? previous : previous + 1;
    mBuilt = true;
    return mCurrent;
}

void DrawListBuilder::gatherSprites(World& world) {
    mSprites.clear();
    std::size_t index = 0;
    for (const SpriteRenderer* r : ComponentRegistry<SpriteRenderer>::Of(world).Items()) {
        if (!r->IsActiveAndEnabled() || !r->GetSprite()) continue;
        SpriteEntry& e = mSprites.emplace_back();
        e.Renderer = r;
        e.Order = r->SortingOrder();
        e.Index = index++;
        // One walk up the chain gives the map and the depth (z adds up along it).
        const Transform& t = r->GetTransform();
        Affine2 toWorld = Affine2::Local(t);
        e.Z = t.LocalPosition().Z;
        for (const Transform* p = t.Parent(); p != nullptr; p = p->Parent()) {
            // Each ancestor multiplies from the left, so past the root the product takes
            // sprite-local corners to world space. Z is a plain sum, untouched by parents' scale:
            // local z 1 under a parent at 2 gives 3.
            toWorld = Affine2::Local(*p) * toWorld;
            e.Z += p->LocalPosition().Z;
        }
        toWorld.MapCorners(r->GetSprite()->LocalBounds(), e.Corners);
        e.Bounds = Affine2::Bounds(e.Corners);
    }
}

void DrawListBuilder::drawCameras(World& world) {
    DrawListWriter out(mCurrent);
    Camera::AllByDepth(world, mCameras);
    for (const Camera* camera : mCameras) {
        const Rect viewport = camera->PixelRect();
        // A camera with an empty viewport gets no pass, so its background is not cleared either.
        if (viewport.Width <= 0.0f || viewport.Height <= 0.0f) continue;
        out.BeginPass(DrawPass::Kind::Camera, viewport, camera->ClearsBackground(), camera->BackgroundColor());
        const Rect view = camera->WorldViewBounds();
        mVisible.clear();
        for (const SpriteEntry& e : mSprites) {
            if (camera->SeesLayer(e.Renderer->Layer()) && overlaps(e.Bounds, view)) mVisible.push_back(&e);
        }
        // Within one order the larger z is drawn first: z 5, then z 2 over it. Index settles full
        // ties, which std::sort alone would leave in unspecified order.
        std::sort(mVisible.begin(), mVisible.end(), [](const SpriteEntry* a, const SpriteEntry* b) {
            if (a->Order != b->Order) return a->Order < b->Order;
            if (a->Z != b->Z) return a->Z > b->Z;
            return a->Index < b->Index;
        });
        const Affine2 toScreen = camera->WorldToScreenMatrix();
        for (const SpriteEntry* e : mVisible) {
            const Sprite& sprite = *e->Renderer->GetSprite();
            const Vec2 corners[4] = {toScreen.Apply(e->Corners[0]), toScreen.Apply(e->Corners[1]),
                                     toScreen.Apply(e->Corners[2]), toScreen.Apply(e->Corners[3])};
            out.Quad(DrawCommand::Kind::Sprite, corners, sprite.UvRect(), e->Renderer->GetColor(),
                     sprite.GetTexture().get(), e->Renderer->SharedMaterial().get());
        }
    }
}

void DrawListBuilder::drawCanvases(World& world) {
    DrawListWriter out(mCurrent);
    Canvas::RootsInDrawOrder(world, mCanvases);
    for (const Canvas* canvas : mCanvases) {
        out.BeginPass(DrawPass::Kind::Canvas, canvas->TargetPixelRect());
        // Each graphic appends its own commands to the pass opened just above.
        CanvasWalker::Walk(*canvas, [&](const Graphic& graphic, const Affine2& map, const Rect& rect,
                                        const CanvasWalker::GroupState& state) { graphic.Populate(out, map, rect, state.Alpha); });
    }
}

}  // namespace engine
