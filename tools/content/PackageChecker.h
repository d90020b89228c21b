// `vellmoor-content check`: validates a package (the assets/ folder or a packed vellmoor.pak)
// against what the game requires of its data: the configuration record with every key and type,
// the six level windows with their own 50 levels each, the base table, every scene's bundle and
// the pools the rows ask for and every scene's layout rules (SceneRules), the order of the scenes
// over the levels, the locale and string tables, the shop catalogue against the refill screen's
// and the shop's widgets, the reminder plan, and the names of the package's and the bundles'
// entries.
//
// Every fault is one line naming the file and, where there is one, the row.
#pragma once

#include "tools/content/Package.h"
#include "tools/content/SceneDocument.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vellmoor::content {

class PackageChecker final {
public:
    /// Slots of the search list: a pool may not hold more items.
    static constexpr int SEARCH_SLOTS = 5;
    /// Rooms the level table draws from, at the least.
    static constexpr int MIN_SCENES = 12;
    /// A scene shows again only this many levels or more after it last showed.
    static constexpr int SCENE_REPEAT_GAP = 6;
    /// Item ids of the refill screen's offers (lives 1 and 2, hints 3 and 4) and of the shop's
    /// coin packs (101 and 102 standard, 103 the offer, 104 the video).
    struct Widget {
        int Id;
        const char* Kind;  // product_type of a local item, type of a store item
    };
    static const std::vector<Widget>& RefillWidgets();
    static const std::vector<Widget>& ShopWidgets();
    /// Every string-table key the game names, with the placeholders its text must carry.
    struct TextKey {
        const char* Key;
        const char* Placeholders;  // e.g. "{0}", or "" for none
    };
    static const std::vector<TextKey>& RequiredKeys();

    explicit PackageChecker(const Package& package) : mPackage(package) {}

    /// Every fault found, one line each; empty when the package is sound.
    std::vector<std::string> Run();

private:
    void checkEntryNames();
    void checkConfig();
    /// scenes[i] is the scene of level i + 1 ("" where the row is broken).
    void checkSceneOrder(const std::vector<std::string>& scenes);
    void checkLevels();
    void checkBaseTable();
    void checkLocalisation();
    void checkShop();
    void checkReminders();
    void fail(const std::string& file, const std::string& message);
    /// The package's JSON object file as the game maps it; a text that is not JSON is reported
    /// with its line and column, a missing file or a non-object left to the caller.
    std::optional<nlohmann::json> data(const std::string& file);
    /// The scene's template, loaded and checked once; a fault is reported against file and where.
    const SceneDocument* scene(const std::string& file, const std::string& where, const std::string& name);

    const Package& mPackage;
    std::vector<std::string> mProblems;
    std::set<std::string> mReminderKeys;
    std::map<std::string, std::optional<SceneDocument>> mScenes;
};

}  // namespace vellmoor::content
