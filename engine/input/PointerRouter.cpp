/*
 * Tracks each finger from down to lift through mPresses, which holds at most one Press per finger
 * id. Route switches on the phase: begin resolves a target and stores its handlers, move reads
 * that record, and end takes it out. Handlers may destroy objects or change the press list while
 * they run, so delivery walks a separate handler list and asks alive before each call.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/World.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

// The casts go sideways from Component to interfaces it does not derive from, so only the runtime
// type can answer. A disabled handler does not count, which lets the search go on to a parent.
bool isHandler(const Component& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled() &&
           (dynamic_cast<const IPointerDownHandler*>(&c) != nullptr ||
            dynamic_cast<const IPointerUpHandler*>(&c) != nullptr ||
            dynamic_cast<const IPointerClickHandler*>(&c) != nullptr || dynamic_cast<const IDragHandler*>(&c) != nullptr);
}

GameObject* handlerObject(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (isHandler(*c)) return o;
        }
    }
    return nullptr;
}

}  // namespace

PointerRouter::Target PointerRouter::HitTest(Vec2 screen) const {
    // A UI hit returns even when handlerObject finds nothing: Object is then null while IsUi is
    // true, and the shapes below are not tried.
    if (Graphic* graphic = UiRaycaster::Raycast(mWorld, screen)) {
        return {handlerObject(&graphic->Owner()), &graphic->Owner(), nullptr, nullptr, true};
    }
    const ColliderRaycaster::Hit hit = ColliderRaycaster::Raycast(mWorld, screen);
    if (hit.Collider != nullptr) {
        return {handlerObject(&hit.Collider->Owner()), &hit.Collider->Owner(), hit.Collider, hit.Through, false};
    }
    return {};
}

bool PointerRouter::exists(const Component* component) const {
    // A press can outlive its target and the camera it was seen through (a scene load between
    // the down and the up); only what is still registered in the World may be touched.
    const auto& all = mWorld.AllComponents();
    // The search compares addresses only, so component is not dereferenced until it is known to be
    // registered. IsDestroyed has to stay last.
    return component != nullptr && std::find(all.begin(), all.end(), component) != all.end() &&
           !component->IsDestroyed();
}

bool PointerRouter::alive(const Component* component) const { return exists(component) && component->IsActiveAndEnabled(); }

// Being disabled does not matter here: a camera that still exists is still reported.
const Camera* PointerRouter::pressCamera(const Press& press) const {
    return exists(press.Through) ? press.Through : nullptr;
}

PointerRouter::Press* PointerRouter::find(int fingerId) {
    auto it = std::find_if(mPresses.begin(), mPresses.end(), [fingerId](const Press& p) { return p.FingerId == fingerId; });
    return it != mPresses.end() ? &*it : nullptr;
}

void PointerRouter::Route(std::span<Touch> touches) {
    for (Touch& touch : touches) {
        switch (touch.Phase) {
            case TouchPhase::Began: begin(touch); break;
            case TouchPhase::Moved: move(touch); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: end(touch, false); break;
            case TouchPhase::Canceled: end(touch, true); break;
        }
    }
}

void PointerRouter::begin(Touch& touch) {
    // A second Began for the same finger drops the leftover press without an up event, so find has
    // one match at most.
    std::erase_if(mPresses, [&](const Press& p) { return p.FingerId == touch.FingerId; });
    const Target target = HitTest(touch.Position);
    // Set before the early return, so a UI element without handlers still marks the touch.
    touch.BeganOnUi = target.IsUi;
    if (target.Object == nullptr) return;
    Press press{touch.FingerId, touch.Position, target.Object, target.Through, {}};
    for (const auto& c : target.Object->Components()) {
        if (isHandler(*c)) press.Handlers.push_back(c.get());
    }
    // Copied before press is moved from, and kept apart from mPresses, which a handler may clear
    // through Reset.
    const std::vector<Component*> handlers = press.Handlers;
    mPresses.push_back(std::move(press));
    const PointerEventData event{touch.FingerId, touch.Position, touch.Position, touch.DeltaPosition, target.Object,
                                 target.Through};
    for (Component* c : handlers) {
        if (!alive(c)) continue;
        if (auto* h = dynamic_cast<IPointerDownHandler*>(c)) h->OnPointerDown(event);
    }
}

void PointerRouter::move(const Touch& touch) {
    const Press* press = find(touch.FingerId);
    if (press == nullptr) return;
    // press points into mPresses, so the list is copied and the event built before any handler can
    // invalidate it.
    const std::vector<Component*> handlers = press->Handlers;
    const PointerEventData event{touch.FingerId, touch.Position, press->PressPosition, touch.DeltaPosition,
                                 press->Object, pressCamera(*press)};
    for (Component* c : handlers) {
        if (!alive(c)) continue;
        if (auto* h = dynamic_cast<IDragHandler*>(c)) h->OnDrag(event);
    }
}

void PointerRouter::end(const Touch& touch, bool canceled) {
    Press* found = find(touch.FingerId);
    if (found == nullptr) return;
    // Taken out and erased before any handler runs; found must not be used after the erase.
    const Press press = std::move(*found);
    std::erase_if(mPresses, [&](const Press& p) { return p.FingerId == touch.FingerId; });
    const PointerEventData event{touch.FingerId, touch.Position, press.PressPosition, touch.DeltaPosition,
                                 press.Object, pressCamera(press)};
    bool anyAlive = false;
    for (Component* c : press.Handlers) {
        if (!alive(c)) continue;
        anyAlive = true;
        if (auto* h = dynamic_cast<IPointerUpHandler*>(c)) h->OnPointerUp(event);
    }
    // Tested after the up handlers, so the hit reflects what they changed. Objects are compared,
    // not hit children: pressing one child and lifting over another still clicks if both resolve
    // to the same parent. A miss gives null, which cannot match because begin stores no press
    // without an object. The distance moved plays no part.
    if (canceled || !anyAlive || HitTest(touch.Position).Object != press.Object) return;
    for (Component* c : press.Handlers) {
        if (!alive(c)) continue;
        if (auto* h = dynamic_cast<IPointerClickHandler*>(c)) h->OnPointerClick(event);
    }
}

}  // namespace engine
