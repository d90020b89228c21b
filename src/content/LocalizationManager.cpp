/*
 * Keeps the string table and the locale manager in one state object held by the current World, and
 * answers lookups from it. The first lookup or Init asks the locale manager for a file name, reads
 * that file as flat text and fills the key map from its "Keys" array. Plain, formatted and counted
 * lookups all end in GetLoca, so they share its loading and missing-key behaviour.
 */
#include "src/content/LocalizationManager.h"

#include "engine/core/World.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "src/content/DeviceTools.h"
#include "src/content/LocaleIDsManager.h"

#include <fmt/format.h>

#include <map>
#include <memory>

namespace vellmoor::content {
namespace {

struct LocalizationState {
    std::unique_ptr<LocaleIDsManager> s_LocaleIdsmanager;
    // Unset means not loaded yet. Set but empty means loading was tried and gave nothing, so it is
    // not tried again. std::less<> lets find take a string_view without building a string.
    std::optional<std::map<std::string, std::string, std::less<>>> keys;
};

LocalizationState& state() {
    auto& s = engine::World::Current().Static<LocalizationState>();
    if (!s.s_LocaleIdsmanager) s.s_LocaleIdsmanager = std::make_unique<LocaleIDsManager>();
    return s;
}

// Removes single line feeds as well as runs: "a", two line feeds and "b" become "ab". An escaped
// line feed inside a JSON string is a backslash and a letter, so it survives.
std::string removeLineFeedRuns(std::string text) {
    std::erase(text, '\n');
    return text;
}

}  // namespace

std::optional<std::string> LocalizationManager::ReadTextResource(const std::string& path) {
    auto& world = engine::World::Current();
    if (!world.HasService<engine::IResources>()) {
        engine::Log::Error("[LocalizationManager] no application package to read {} from", path);
        return std::nullopt;
    }
    auto text = world.Service<engine::IResources>().LoadText(path);
    if (!text) {
        engine::Log::Error("[LocalizationManager] missing text resource {}", path);
        return std::nullopt;
    }
    std::string flat = removeLineFeedRuns(std::move(*text));
    engine::Log::InfoContent("got json loca:", path, flat);
    return flat;
}

void LocalizationManager::Init() {
    // A text may have been looked up before the main loop's Init (a screen built earlier): the
    // table that lookup loaded is the one for this locale, so it is not read a second time.
    if (!state().keys) init();
}

void LocalizationManager::init() {
    auto& s = state();
    // Asking for the name initialises the locale manager, which the device-code getters in the
    // closing log line rely on.
    const std::string fileName = s.s_LocaleIdsmanager->GetLocalizationFileName();
    s.keys.emplace();
    if (auto text = ReadTextResource("loca/" + fileName)) {
        if (auto json = engine::ParseRecordJson(*text)) {
            auto entries = json->find("Keys");
            if (entries != json->end() && entries->is_array()) {
                for (const auto& entry : *entries) {
                    std::string key;
                    std::string value;
                    if (!entry.is_object() || !engine::ReadField(entry, "key", key)) continue;
                    // The result is not checked, so an entry with a key but no readable value is
                    // still stored.
                    engine::ReadField(entry, "value", value);
                    s.keys->try_emplace(std::move(key), std::move(value));
                }
            }
        }
    }
    engine::Log::Info("[LocalizationManager inited] DeviceLangCode:{}; DeviceRegionCode:{}; DeviceScriptCode:{}; LoadedFile:{}",
                      s.s_LocaleIdsmanager->GetDeviceLanguageCode(), s.s_LocaleIdsmanager->GetDeviceRegionCode(),
                      s.s_LocaleIdsmanager->GetDeviceScriptCode(), fileName);
}

std::string LocalizationManager::GetLoca(std::string_view needKey) {
    auto& s = state();
    if (!s.keys) init();
    auto it = s.keys->find(needKey);
    if (it == s.keys->end()) return fmt::format("key_not_found: {}", needKey);
    return it->second;
}

std::string LocalizationManager::GetLocaFormat(std::string_view needKey,
                                               std::initializer_list<engine::TextFormat::Arg> args) {
    return engine::TextFormat::Format(GetLoca(needKey), args);
}

// The count is used twice: its plural form completes the key and the number itself fills the text.
// With form 2, "key_bombscreen_helpdescr_" is looked up as "key_bombscreen_helpdescr_2".
std::string LocalizationManager::GetLocaCount(std::string_view stem, int count) {
    return GetLocaFormat(fmt::format("{}{}", stem, DeviceTools::GetDeclensionForAllDigit(count)),
                         {static_cast<std::int64_t>(count)});
}

std::string LocalizationManager::DeviceLanguageCode() { return state().s_LocaleIdsmanager->GetDeviceLanguageCode(); }
std::string LocalizationManager::DeviceRegionCode() { return state().s_LocaleIdsmanager->GetDeviceRegionCode(); }
std::string LocalizationManager::DeviceScriptCode() { return state().s_LocaleIdsmanager->GetDeviceScriptCode(); }
// Unlike the three code getters above, this initialises the locale manager if needed, though it
// does not load the string table.
std::string LocalizationManager::SelectedLanguageFileName() {
    return state().s_LocaleIdsmanager->GetLocalizationFileName();
}
bool LocalizationManager::TOSisActiveForCurLocale() { return state().s_LocaleIdsmanager->TOSisActive(); }

}  // namespace vellmoor::content
