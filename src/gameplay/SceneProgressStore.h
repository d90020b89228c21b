// What a level in progress keeps in the preferences store, and how a level started again after
// a restart is put back from it: the starting list, the items still in search with their list
// positions, the mode, and the bomb with the time left on its fuse.
//
// Rules:
//  - A new level's start writes its starting list and clears the lists of the level before,
//    then saves the store; Write leaves the save to the caller, which commits the lists
//    together with the game state.
//  - Saved lists are outside input: a saved index that is not a decimal integer, fewer indexes
//    than names, or names of which none is in this level's pool (another level's list) make
//    the whole saved list count as absent (logged), and the fresh list stays.
//  - A restore works on the fresh list the level built at set-up. Items missing from the saved
//    list were found before the restart: they become passive and their objects inactive, but
//    stay in the scene (and in the starting list the panel is laid out from).
//  - Its log lines carry the scene manager's tag: they report on the scene's restore.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class IPrefs;
}

namespace vellmoor::gameplay {

class HOGameHiddenItem;

class SceneProgressStore final {
public:
    static constexpr std::string_view SAVEDATA_HOG_ACTIVE_ITEM_NAMES = "vellmoor_corvand_active_item_names";
    static constexpr std::string_view SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START =
        "vellmoor_corvand_active_item_names_on_start";
    static constexpr std::string_view SAVEDATA_HOG_ACTIVE_ITEM_INDEXES = "vellmoor_corvand_active_item_indexes";
    static constexpr std::string_view SAVEDATA_HOG_MODNAME = "vellmoor_corvand_hogmodename";
    static constexpr std::string_view SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME = "vellmoor_corvand_active_itembomb_name";
    static constexpr std::string_view SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC_TOTAL =
        "vellmoor_corvand_active_itembomb_sec_total";
    static constexpr std::string_view SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC = "vellmoor_corvand_active_itembomb_sec";

    using Items = std::vector<HOGameHiddenItem*>;

    /// The level's lists after a restore.
    struct Lists final {
        /// The items in search, in list order; absent when nothing was saved after the start
        /// and the fresh list stays as it is.
        std::optional<Items> InSearch;
        /// The starting list's items, in the fresh list's order.
        Items AtStart;
    };

    /// What the saved bomb says about a bomb level being restored.
    struct Bomb final {
        enum class Outcome {
            /// Saved in another mode (a bomb defused by a rescue): the level resumes in Mode.
            OtherMode,
            /// No bomb saved: it was found before the restart.
            Defused,
            /// The saved bomb is in search, with FuseLeft seconds to go.
            Armed,
            /// The saved bomb is not in search (logged).
            Missing,
        };
        Outcome What = Outcome::Defused;
        std::string Mode;
        HOGameHiddenItem* Item = nullptr;
        double FuseLeft = 0.0;
    };

    explicit SceneProgressStore(engine::IPrefs& prefs) : mPrefs(prefs) {}

    /// A new level's start: its starting list, with the lists and bomb of the level before
    /// cleared, saved at once.
    void SaveStart(const Items& inSearch);
    /// The items in search with their list positions, the mode, and the bomb (none outside a
    /// bomb level, which clears its keys); not saved.
    void Write(const Items& inSearch, std::string_view modeName, const HOGameHiddenItem* bomb, double fuseTotal,
               double fuseLeft);
    /// Puts the saved positions onto the fresh list's items and leaves the found ones inactive;
    /// none when the saved list is corrupt or another level's, with nothing touched.
    std::optional<Lists> RestoreLists(const Items& inSearch) const;
    Bomb RestoreBomb(std::string_view modeName, const Items& inSearch) const;

private:
    engine::IPrefs& mPrefs;
};

}  // namespace vellmoor::gameplay
