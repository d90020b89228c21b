/*
 * Reads the locale table from JSON and picks the row for a device locale. FromJson keeps the rows
 * in file order, and GetLangData scans them once per stage, from the closest match to the default
 * row, so order decides only between rows of the same stage.
 */
#include "src/content/LangIds.h"

#include "engine/io/JsonRecord.h"

#include <algorithm>
#include <cctype>

namespace vellmoor::content {
namespace {

bool sameCode(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from a alone and would read
    // past a shorter b. The casts keep negative char values out of std::tolower, where they are
    // undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<LangIds> LangIds::FromJson(std::string_view text) {
    auto json = engine::ParseRecordJson(text);
    if (!json) return std::nullopt;
    LangIds table;
    auto rows = json->find("IDS");
    // Valid JSON without an IDS array gives an empty table, not a failure; GetLangData then finds
    // nothing.
    if (rows == json->end() || !rows->is_array()) return table;
    for (const auto& row : *rows) {
        if (!row.is_object()) continue;
        LangData data;
        engine::ReadField(row, "language_code", data.LanguageCode);
        engine::ReadField(row, "region_code", data.RegionCode);
        engine::ReadField(row, "script_code", data.ScriptCode);
        engine::ReadField(row, "localization_file", data.LocalizationFile);
        engine::ReadField(row, "is_default", data.IsDefault);
        engine::ReadField(row, "tos", data.Tos);
        table.IDS.push_back(std::move(data));
    }
    return table;
}

// For a device with pt, BR and no script, a pt row for BR wins even if a pt row without region
// stands earlier. With region AO the row without region is taken, and if pt has only the BR row,
// the default is.
std::optional<LangData> LangIds::GetLangData(const DeviceLocaleData& localeParams) const {
    const auto firstWhere = [this](auto&& matches) -> std::optional<LangData> {
        auto it = std::find_if(IDS.begin(), IDS.end(), matches);
        if (it == IDS.end()) return std::nullopt;
        return *it;
    };
    const DeviceLocaleData& d = localeParams;
    if (auto row = firstWhere([&](const LangData& r) {
            return sameCode(r.LanguageCode, d.LangCode) && sameCode(r.RegionCode, d.RegionCode) &&
                   sameCode(r.ScriptCode, d.ScriptCode);
        })) {
        return row;
    }
    if (auto row = firstWhere([&](const LangData& r) {
            return sameCode(r.LanguageCode, d.LangCode) && r.RegionCode.empty() &&
                   sameCode(r.ScriptCode, d.ScriptCode);
        })) {
        return row;
    }
    // Reached when the device's script has no row of its own, so a plain language row still comes
    // before the default.
    if (auto row = firstWhere([&](const LangData& r) {
            return sameCode(r.LanguageCode, d.LangCode) && r.RegionCode.empty() && r.ScriptCode.empty();
        })) {
        return row;
    }
    return firstWhere([](const LangData& r) { return r.IsDefault == 1; });
}

}  // namespace vellmoor::content
