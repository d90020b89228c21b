/*
 * Finds or builds the row of a level number from JSON tables, keeping its state per World.
 * GetLevel sends numbers up to the authored limit to a lookup in the one window held, which loads
 * another window when the number falls outside the bounds, and sends higher numbers to a random
 * draw from the base table. That table is read on first need and checked before use, so the draw
 * can rely on lists that are not empty. Both paths hand out shared rows, which outlive the window
 * they came from.
 */
#include "src/state/LevelSettings.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "src/shop/PackageText.h"
#include "src/state/CohortVariantJson.h"
#include "src/state/LevelSettingsBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace vellmoor::state {
namespace {

struct LevelSettingsStatics final {
    std::optional<std::vector<LevelDiffPtr>> Settings;  // the window held; none when it did not map
    // Both bounds start at 0, so the first lookup of any level from 1 up falls outside them and
    // triggers a load.
    int CurMinLevel = 0;
    int CurMaxLevel = 0;
    // Tells a table not yet tried from one that failed to load, since BaseSettings is empty in
    // both cases.
    bool BaseLoaded = false;
    std::optional<LevelSettingsBase> BaseSettings;
};

LevelSettingsStatics& statics() { return engine::World::Current().Static<LevelSettingsStatics>(); }

std::optional<nlohmann::json> loadRecord(std::string_view path) {
    std::optional<std::string> text = shop::LoadPackageText(path);
    if (!text) {
        engine::Log::Error("[LevelSettings] missing level table {}", path);
        return std::nullopt;
    }
    return engine::ParseRecordJson(*text);
}

LevelDiffPtr readRow(const nlohmann::json& j) {
    auto row = std::make_shared<LevelDiff>();
    engine::ReadField(j, "lvl", row->lvl);
    ReadVariant(j, "diff", row->diff);
    ReadVariant(j, "scene", row->scene);
    ReadVariant(j, "mode", row->mode);
    ReadVariant(j, "layout", row->layout);
    ReadVariant(j, "time", row->time);
    ReadVariant(j, "tutortimer", row->tutortimer);
    ReadVariant(j, "tutorhint", row->tutorhint);
    ReadVariant(j, "tutorhintitem", row->tutorhintitem);
    ReadVariant(j, "tutorbomb", row->tutorbomb);
    engine::ReadField(j, "bombindx", row->bombindx);
    ReadVariant(j, "tutorsilhouette", row->tutorsilhouette);
    ReadVariant(j, "tutorswipe", row->tutorswipe);
    engine::ReadField(j, "tutorItem", row->tutorItem);
    return row;
}

// A missing key or a value that is not an array gives an empty list, not a failure, so a window
// file without rows still counts as loaded.
template <class T, class Read>
std::vector<T> readArray(const nlohmann::json& j, const char* key, Read read) {
    std::vector<T> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    out.reserve(it->size());
    for (const auto& element : *it) out.push_back(read(element));
    return out;
}

std::optional<LevelSettingsBase> loadBase() {
    auto j = loadRecord(LevelSettings::BASE_PATH);
    if (!j) return std::nullopt;
    LevelSettingsBase base;
    base.SceneNames = readArray<std::string>(*j, "SceneNames", [](const nlohmann::json& e) {
        return e.is_string() ? e.get<std::string>() : std::string();
    });
    base.Diffs = readArray<LevelDiffBase>(*j, "Diffs", [](const nlohmann::json& e) {
        LevelDiffBase d;
        engine::ReadField(e, "diff", d.diff);
        engine::ReadField(e, "layout", d.layout);
        engine::ReadField(e, "silhouette", d.silhouette);
        return d;
    });
    base.Modes = readArray<LevelModeBase>(*j, "Modes", [](const nlohmann::json& e) {
        LevelModeBase m;
        engine::ReadField(e, "mode", m.mode);
        engine::ReadField(e, "timeMin", m.timeMin);
        engine::ReadField(e, "timeMax", m.timeMax);
        return m;
    });
    // These checks protect the draws in generatedRow: an empty list, or a silhouette mode with no
    // flagged pair, would leave pick nothing to index.
    const bool hasSilhouetteMode = std::any_of(base.Modes.begin(), base.Modes.end(),
                                               [](const LevelModeBase& m) { return m.mode == "silhouette"; });
    const bool hasSilhouettePair = std::any_of(base.Diffs.begin(), base.Diffs.end(),
                                               [](const LevelDiffBase& d) { return d.silhouette == 1; });
    if (base.SceneNames.empty() || base.Modes.empty() || base.Diffs.empty() ||
        (hasSilhouetteMode && !hasSilhouettePair)) {
        engine::Log::Error("[LevelSettings] base table {} needs scene names, modes and pairs "
                           "(a silhouette mode a silhouette pair); levels above {} have no rows",
                           LevelSettings::BASE_PATH, LevelSettings::LAST_AUTHORED_LEVEL);
        return std::nullopt;
    }
    return base;
}

LevelDiffPtr authoredRow(int num) {
    LevelSettingsStatics& s = statics();
    if (num < s.CurMinLevel || num > s.CurMaxLevel) {
        const int start = (num - 1) / LevelSettings::WINDOW_SIZE * LevelSettings::WINDOW_SIZE;
        // Dropped before loading, so a failed load cannot leave the old rows under the new bounds.
        s.Settings.reset();
        if (auto j = loadRecord(LevelSettings::WindowPath(num))) {
            s.Settings = readArray<LevelDiffPtr>(*j, "LevelsDiff", readRow);
        }
        // The bounds move even when the load failed, so repeated requests within a missing window
        // do not read the file again until another window has been loaded.
        s.CurMinLevel = start + 1;
        s.CurMaxLevel = start + LevelSettings::WINDOW_SIZE;
    }
    if (!s.Settings) return nullptr;
    // Rows are matched by their lvl, not by position, so gaps in a file are allowed and the first
    // of two duplicates wins.
    auto it = std::find_if(s.Settings->begin(), s.Settings->end(), [num](const LevelDiffPtr& r) { return r->lvl == num; });
    return it == s.Settings->end() ? nullptr : *it;
}

const std::optional<LevelSettingsBase>& baseSettings() {
    LevelSettingsStatics& s = statics();
    if (!s.BaseLoaded) {
        // Set before the load, so a refused table is neither read nor reported again in this
        // World.
        s.BaseLoaded = true;
        s.BaseSettings = loadBase();
    }
    return s.BaseSettings;
}

LevelDiffPtr generatedRow(int num) {
    LevelSettingsStatics& s = statics();
    if (!baseSettings()) return nullptr;
    const LevelSettingsBase& base = *s.BaseSettings;
    engine::Random& random = engine::World::Current().GetRandom();
    auto pick = [&random](const auto& list) -> const auto& {
        // The upper bound of Range is exclusive, so the list size yields indexes 0 to size - 1.
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    };

    const std::string& scene = pick(base.SceneNames);
    const LevelModeBase& mode = pick(base.Modes);
    std::vector<LevelDiffBase> candidates;
    for (const LevelDiffBase& d : base.Diffs) {
        if (mode.mode != "silhouette" || d.silhouette == 1) candidates.push_back(d);
    }
    const LevelDiffBase& pair = pick(candidates);
    // The + 1 makes timeMax reachable: bounds of 60 and 90 call Range(60, 91) and give 60 to 90.
    const int time = random.Range(mode.timeMin, mode.timeMax + 1);

    auto row = std::make_shared<LevelDiff>();
    row->lvl = num;
    // Only the A values are filled; the other variants keep their defaults.
    row->scene.A = scene;
    row->mode.A = mode.mode;
    row->diff.A = pair.diff;
    row->layout.A = pair.layout;
    row->time.A = time;
    return row;
}

}  // namespace

LevelDiffPtr LevelSettings::GetLevel(int num) {
    LevelDiffPtr row = num < 1 ? nullptr : num <= LAST_AUTHORED_LEVEL ? authoredRow(num) : generatedRow(num);
    if (!row) engine::Log::Error("[LevelSettings::GetLevel] no row for level {}", num);
    return row;
}

// For an authored number this may load that level's window and replace the one held, which also
// moves CurMinLevel and CurMaxLevel.
bool LevelSettings::HasLevel(int num) {
    if (num < 1) return false;
    return num <= LAST_AUTHORED_LEVEL ? authoredRow(num) != nullptr : baseSettings().has_value();
}

int LevelSettings::CurMinLevel() { return statics().CurMinLevel; }
int LevelSettings::CurMaxLevel() { return statics().CurMaxLevel; }

std::string LevelSettings::WindowPath(int num) {
    // Integer division rounds down to the window's start: 120 gives 119 / 50 * 50 = 100, hence
    // "LevelSettings_101_150", while 50 still gives 0. authoredRow computes its bounds the same
    // way, and the two must agree.
    const int start = (num - 1) / WINDOW_SIZE * WINDOW_SIZE;
    return fmt::format("{0}/LevelSettings_{1}_{2}", FOLDER, start + 1, start + WINDOW_SIZE);
}

}  // namespace vellmoor::state
