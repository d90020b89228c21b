/*
 * Leaves the follower's own object active whatever shown says, and toggles a separate indicator
 * whole; the address comparison picks the route.
 */
#include "src/gameplay/ShowIndicator.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace vellmoor::gameplay {

void ShowIndicator(const engine::Component& follower, engine::GameObject& indicator, bool shown) {
    if (&indicator != &follower.Owner()) {
        indicator.SetActive(shown);
        return;
    }
    // An own object without a Graphic still has its children switched.
    if (auto* graphic = indicator.GetComponent<engine::Graphic>()) graphic->SetEnabled(shown);
    for (auto* child : indicator.Children()) child->SetActive(shown);
}

}  // namespace vellmoor::gameplay
