// Shows or hides a HUD indicator of the view (the scroll bar, the zoom label) on behalf of the
// component that follows the camera for it. When the indicator is an object of its own, the
// object is switched. When it is the follower's own object, switching the object would switch
// the follower off with it, and nothing would show the indicator again; there only its
// picture and its children are switched.
#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace vellmoor::gameplay {

void ShowIndicator(const engine::Component& follower, engine::GameObject& indicator, bool shown);

}  // namespace vellmoor::gameplay
