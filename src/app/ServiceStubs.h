// Components the main scene carries for outside services this build does not use: the remote
// configuration, the service initialiser and the analytics-service manager have no behaviour;
// the tracking-permission request removes its own object as soon as it is created, so no
// tracking permission is ever requested.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor::app {

class RemoteConfigManager final : public engine::Component {};

class ServicesInitializer final : public engine::Component {};

class AnalyticsServicesManager final : public engine::Component {};

class TrackingPermissionRequest final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace vellmoor::app
