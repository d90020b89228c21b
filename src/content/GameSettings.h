// The game's build settings, handed to the engine at start (engine::AppIdentity): the ad network's
// app id, key and placements, the analytics services' keys and endpoints, the content and
// privacy-page hosts (the ones the browser may open) and the test builds' switch.
//
// DEBUG_PANELS is the one switch of a test build: "1" (or "true", "on") keeps the debug panels
// reachable, so that test scripts can press them; players get the default "0", and the panels
// switch themselves off.
#pragma once

#include "engine/device/Settings.h"

#include <vector>

namespace vellmoor::content {

class GameSettings final {
public:
    GameSettings() = delete;

    static constexpr const char* AD_APP_ID = "AD_APP_ID";
    static constexpr const char* AD_APP_KEY = "AD_APP_KEY";
    static constexpr const char* AD_PLACEMENT_REWARDED = "AD_PLACEMENT_REWARDED";
    static constexpr const char* AD_PLACEMENT_INTERSTITIAL = "AD_PLACEMENT_INTERSTITIAL";
    static constexpr const char* AD_PLACEMENT_BANNER = "AD_PLACEMENT_BANNER";
    static constexpr const char* PRODUCT_ANALYTICS_KEY = "PRODUCT_ANALYTICS_KEY";
    static constexpr const char* PRODUCT_ANALYTICS_ENDPOINT = "PRODUCT_ANALYTICS_ENDPOINT";
    static constexpr const char* APP_METRICS_KEY = "APP_METRICS_KEY";
    static constexpr const char* APP_METRICS_ENDPOINT = "APP_METRICS_ENDPOINT";
    static constexpr const char* ATTRIBUTION_KEY = "ATTRIBUTION_KEY";
    static constexpr const char* ATTRIBUTION_ENDPOINT = "ATTRIBUTION_ENDPOINT";
    static constexpr const char* APP_EVENTS_APP_ID = "APP_EVENTS_APP_ID";
    static constexpr const char* APP_EVENTS_ENDPOINT = "APP_EVENTS_ENDPOINT";
    static constexpr const char* CONTENT_HOST = "CONTENT_HOST";
    static constexpr const char* PRIVACY_HOST = "PRIVACY_HOST";
    static constexpr const char* DEBUG_PANELS = "DEBUG_PANELS";

    /// The game's settings with their defaults, in a fixed order.
    static const std::vector<engine::SettingDefinition>& Definitions();
};

}  // namespace vellmoor::content
