// The class-wide text lookup: every text shown to the player is found by key in the string
// table chosen for the device's locale (LocaleIDsManager).
//
// The table loads once, on Init or on the first lookup, whichever comes first. A key it lacks
// yields "key_not_found: " and the key, never a failure; when two entries share a key the first
// wins. A missing or malformed table is logged once and leaves every lookup at "key_not_found".
// Texts with placeholders are filled by GetLocaFormat; a malformed pattern is shown as it stands
// and logged (engine::TextFormat).
#pragma once

#include "engine/core/TextFormat.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vellmoor::content {

class LocalizationManager final {
public:
    LocalizationManager() = delete;

    /// Loads the string table now, unless a lookup has loaded it already.
    static void Init();
    static std::string GetLoca(std::string_view needKey);
    /// The key's text with its "{0}"-style placeholders filled.
    static std::string GetLocaFormat(std::string_view needKey, std::initializer_list<engine::TextFormat::Arg> args);
    /// A text that counts: the key stem followed by the count's plural form (1, 2 or 3,
    /// DeviceTools::GetDeclensionForAllDigit), its "{0}" filled with the count.
    static std::string GetLocaCount(std::string_view stem, int count);

    static std::string DeviceLanguageCode();
    static std::string DeviceRegionCode();
    static std::string DeviceScriptCode();
    static std::string SelectedLanguageFileName();
    static bool TOSisActiveForCurLocale();

    /// A text resource of the package with its line-feed runs removed, logged as "got json loca:"
    /// (its name and size; the text itself at the debug level); nothing (logged) when the package
    /// or the file is missing.
    static std::optional<std::string> ReadTextResource(const std::string& path);

private:
    static void init();
};

}  // namespace vellmoor::content
