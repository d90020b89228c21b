// Turns the frame's touches into pointer events.
//
//  - A touch that begins is hit-tested: the UI first (UiRaycaster); only when no UI element
//    catches it, the hit shapes through the cameras (ColliderRaycaster). A UI element that
//    catches the pointer blocks the shapes below even if nothing on it handles pointers.
//  - A touch that begins where a UI element catches it belongs to the UI for its whole life:
//    Route marks it (Touch::BeganOnUi), and what reads the fingers behind the UI (a scene
//    camera's pan and pinch, a tap's place) reads only the others (Input::SceneTouches). So
//    the interface takes its taps and drags, and a gesture begun on the scene stays the
//    scene's when the finger moves over the interface.
//  - The pointer's target is the first object, from the hit object up through its parents,
//    with an active, enabled component implementing IPointerDownHandler, IPointerUpHandler,
//    IPointerClickHandler or IDragHandler; it gets OnPointerDown at once.
//  - While the finger moves, the target's drag handlers get OnDrag.
//  - When the finger is lifted, OnPointerUp goes to the same target wherever the finger is,
//    then OnPointerClick if the finger is still over that target (the same hit test names it).
//    A cancelled touch gets the up and no click. A target destroyed or deactivated meanwhile
//    gets nothing.
// Handlers run synchronously in the input phase of the frame, in touch order.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <span>
#include <vector>

namespace engine {

class Camera;
class Component;
class GameObject;
class PolygonCollider2D;
class World;

class PointerRouter final {
public:
    struct Target final {
        GameObject* Object = nullptr;   // the object that gets the events
        GameObject* HitObject = nullptr;  // what the hit test found (UI element or collider)
        PolygonCollider2D* Collider = nullptr;  // the hit shape, when no UI element caught the point
        const Camera* Through = nullptr;        // the camera it was seen through
        bool IsUi = false;
    };

    explicit PointerRouter(World& world) : mWorld(world) {}

    /// Hit-tests a screen point as a beginning touch would be.
    Target HitTest(Vec2 screen) const;
    /// Delivers the events of one frame's touches and marks the beginning ones that the UI
    /// catches.
    void Route(std::span<Touch> touches);
    /// Drops every press without events (the World is going away or input was reset).
    void Reset() { mPresses.clear(); }

private:
    struct Press final {
        int FingerId = 0;
        Vec2 PressPosition;
        GameObject* Object = nullptr;
        const Camera* Through = nullptr;
        std::vector<Component*> Handlers;  // the target's handler components at the down
    };

    void begin(Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch, bool canceled);
    Press* find(int fingerId);
    bool exists(const Component* component) const;
    bool alive(const Component* component) const;
    /// The camera of the press, or nullptr once it is gone.
    const Camera* pressCamera(const Press& press) const;

    World& mWorld;
    std::vector<Press> mPresses;
};

}  // namespace engine
