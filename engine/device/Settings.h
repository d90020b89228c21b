// The build settings: the engine's own (the connectivity probe's address, the log level) and those
// the application declares when it starts (AppIdentity::Settings: its ids, keys and hosts).
//
// Each setting is a constant of the build with a default, overridden first by settings.json in
// the data folder (an object of KEY: "value" strings) and then by KEY=VALUE arguments of the
// command line. Unknown keys and non-string values are refused with a log line. Settings marked
// secret never reach the log: their values are redacted in every message and in Dump.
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
    /// The value is an address whose host the browser may be sent to.
    bool BrowserHost = false;
};

class Settings final {
public:
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr const char* REDACTED = "<redacted>";

    static constexpr const char* PROBE_URL = "PROBE_URL";
    static constexpr const char* LOG_LEVEL = "LOG_LEVEL";
    /// How a window draws: "auto" (the GPU's renderer, in software where OpenGL itself would run
    /// on the CPU), "gl" or "software". SDL_RENDER_DRIVER in the environment overrides it.
    static constexpr const char* RENDERER = "RENDERER";

    /// The engine's own settings, in a fixed order.
    static const std::vector<SettingDefinition>& Definitions();

    /// The defaults of the engine's settings and then of the application's.
    explicit Settings(std::vector<SettingDefinition> appDefinitions = {});
    /// The defaults, then settings.json of dataFolder (if present), then the KEY=VALUE overrides.
    static Settings Load(const std::filesystem::path& dataFolder, const std::vector<std::string>& overrides,
                         std::vector<SettingDefinition> appDefinitions = {});

    /// The engine's settings, then the application's.
    const std::vector<SettingDefinition>& All() const { return mDefinitions; }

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
    bool IsSecret(std::string_view key) const;
    bool IsKnown(std::string_view key) const;
    /// The hosts of the settings marked BrowserHost: the ones the browser may be sent to.
    std::vector<std::string> BrowserHosts() const;
    /// "KEY=value" lines in definition order, secret values redacted.
    std::string Dump() const;
    /// A key (or other text) from outside input made safe to print: at most 64 characters,
    /// anything but printable ASCII shown as '?'.
    static std::string Printable(std::string_view text);

private:
    const SettingDefinition* find(std::string_view key) const;

    std::vector<SettingDefinition> mDefinitions;
    std::map<std::string, std::string, std::less<>> mValues;
};

}  // namespace engine
