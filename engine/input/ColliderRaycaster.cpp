/*
 * Turns a screen point into at most one collider with two nested passes, cameras outside and
 * colliders inside. Each camera converts the point to world space for itself, so one screen point
 * can test different world points. The inner pass keeps a running best instead of sorting.
 */
#include "engine/input/ColliderRaycaster.h"

#include "engine/core/World.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

ColliderRaycaster::Hit ColliderRaycaster::Raycast(World& world, Vec2 screen) {
    const std::vector<PolygonCollider2D*>& colliders = ComponentRegistry<PolygonCollider2D>::Of(world).Items();
    if (colliders.empty()) return {};
    const std::vector<Camera*> cameras = Camera::AllByDepth(world);
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera& camera = **it;
        const Rect pixels = camera.PixelRect();
        if (screen.X < pixels.X || screen.X > pixels.XMax() || screen.Y < pixels.Y || screen.Y > pixels.YMax()) continue;
        const Vec2 point = camera.ScreenToWorldPoint({screen, 0.0f}).XY();
        Hit best;
        // Neither start value counts until best.Collider is set, so a first collider of order -5
        // is still taken. After that, order 1 at z 9 replaces order 0 at z 2.
        int bestOrder = 0;
        float bestZ = 0.0f;
        for (PolygonCollider2D* c : colliders) {
            if (!c->IsActiveAndEnabled() || !camera.SeesLayer(c->Layer()) || !c->OverlapPoint(point)) continue;
            const int order = c->SortingOrder();
            const float z = c->GetTransform().Position().Z;
            // Later colliders win ties: they are drawn over the earlier ones.
            if (best.Collider == nullptr || order > bestOrder || (order == bestOrder && z <= bestZ)) {
                best = {c, &camera, point};
                bestOrder = order;
                bestZ = z;
            }
        }
        if (best.Collider != nullptr) return best;
    }
    return {};
}

}  // namespace engine
