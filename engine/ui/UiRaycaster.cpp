/*
 * Visits the root canvases in draw order and lets each later match overwrite the earlier one, so
 * the last graphic drawn wins.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasWalker.h"

namespace engine {

Graphic* UiRaycaster::Raycast(World& world, Vec2 screen) {
    Graphic* hit = nullptr;
    for (const Canvas* canvas : Canvas::RootsInDrawOrder(world)) {
        const Rect target = canvas->TargetPixelRect();
        if (screen.X < target.X || screen.X > target.XMax() || screen.Y < target.Y || screen.Y > target.YMax()) continue;
        CanvasWalker::Walk(*canvas, [&](Graphic& graphic, const Affine2& map, const Rect& rect,
                                        const CanvasWalker::GroupState& state) {
            // There is no stop at the first match, because a graphic visited later may cover it.
            if (graphic.RaycastTarget() && state.BlocksRaycasts && map.ContainsMapped(rect, screen)) hit = &graphic;
        });
    }
    return hit;
}

}  // namespace engine
