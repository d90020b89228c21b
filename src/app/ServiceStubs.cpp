/*
 * Awake removes the whole owning object through the world, not just this component.
 */
#include "src/app/ServiceStubs.h"

#include "engine/core/World.h"

namespace vellmoor::app {

void TrackingPermissionRequest::Awake() { GetWorld().Destroy(Owner()); }

}  // namespace vellmoor::app
