// The build settings: ad-network ids and keys, placement ids, analytics keys and endpoints, the
// probe address, the content host and the privacy-page host.
//
// Each setting is a constant of the build with a default, overridden first by settings.json in
// the data folder (an object of KEY: "value" strings) and then by KEY=VALUE arguments of the
// command line. Unknown keys and non-string values are refused with a log line. Settings marked
// secret never reach the log: their values are redacted in every message and in Dump.
//
// DEBUG_PANELS is the one switch of a test build: "1" (or "true", "on") keeps the debug panels
// reachable, so that test scripts can press them; players get the default "0", and the panels
// switch themselves off.
//
// LOG_LEVEL is the lowest level the log writes ("debug", "info", "warning", "error"; default
// "info"); "debug" also prints whole files where the log names them (engine::Log).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SettingDefinition final {
    const char* Key;
    const char* Default;
    bool Secret;
};

class Settings final {
public:
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr const char* REDACTED = "<redacted>";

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
    static constexpr const char* PROBE_URL = "PROBE_URL";
    static constexpr const char* CONTENT_HOST = "CONTENT_HOST";
    static constexpr const char* PRIVACY_HOST = "PRIVACY_HOST";
    static constexpr const char* DEBUG_PANELS = "DEBUG_PANELS";
    static constexpr const char* LOG_LEVEL = "LOG_LEVEL";

    /// Every setting of the build, in a fixed order.
    static const std::vector<SettingDefinition>& Definitions();

    /// The defaults of the build.
    Settings();
    /// The defaults, then settings.json of dataFolder (if present), then the KEY=VALUE overrides.
    static Settings Load(const std::filesystem::path& dataFolder, const std::vector<std::string>& overrides);

    /// Applies the string values of a JSON object file; false (and a logged line) when the file
    /// exists but is not such an object. Bad entries are skipped one by one.
    bool ApplyFile(const std::filesystem::path& file);
    /// Applies one "KEY=VALUE"; false (and a logged line) for a malformed text or an unknown key.
    bool ApplyOverride(std::string_view keyValue);
    /// Sets a known key; false for an unknown one.
    bool Set(std::string_view key, std::string value);

    /// The value of a key; empty for an unknown key.
    std::string Get(std::string_view key) const;
    /// Whether the value of a switch setting means on: "1", "true" or "on".
    static bool IsOnValue(std::string_view value);
    static bool IsSecret(std::string_view key);
    static bool IsKnown(std::string_view key);
    /// The hosts of PRIVACY_HOST and CONTENT_HOST: the ones the browser may be sent to.
    std::vector<std::string> BrowserHosts() const;
    /// "KEY=value" lines in definition order, secret values redacted.
    std::string Dump() const;

private:
    std::map<std::string, std::string, std::less<>> mValues;
};

}  // namespace engine
