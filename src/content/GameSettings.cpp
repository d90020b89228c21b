#include "src/content/GameSettings.h"

namespace vellmoor::content {

const std::vector<engine::SettingDefinition>& GameSettings::Definitions() {
    // Development defaults in the shape of the real values (ids: a letter and 13 hex digits;
    // keys: 32 hex digits) that reach no real account. A release build supplies its own through
    // settings.json or the command line.
    static const std::vector<engine::SettingDefinition> definitions = {
        {AD_APP_ID, "a0000000000000", false},
        {AD_APP_KEY, "00000000000000000000000000000000", true},
        {AD_PLACEMENT_REWARDED, "b0000000000001", false},
        {AD_PLACEMENT_INTERSTITIAL, "b0000000000002", false},
        {AD_PLACEMENT_BANNER, "b0000000000003", false},
        {PRODUCT_ANALYTICS_KEY, "00000000000000000000000000000000", true},
        {PRODUCT_ANALYTICS_ENDPOINT, "", false},
        {APP_METRICS_KEY, "vellmoor-dev-metrics-key", true},
        {APP_METRICS_ENDPOINT, "", false},
        {ATTRIBUTION_KEY, "vellmoor-dev-attribution-key", true},
        {ATTRIBUTION_ENDPOINT, "", false},
        {APP_EVENTS_APP_ID, "vellmoor-dev-app-events", false},
        {APP_EVENTS_ENDPOINT, "", false},
        {CONTENT_HOST, "https://content.vellmoor.example/", false, true},
        {PRIVACY_HOST, "https://vellmoor.example/", false, true},
        {DEBUG_PANELS, "0", false},
    };
    return definitions;
}

}  // namespace vellmoor::content
