/*
 * Writes a level's search list, mode and bomb to the preferences as comma-joined text and numbers,
 * and applies them to a freshly built list after a restart. SaveStart comes first and clears older
 * progress, and Write then records the current state under the same keys. RestoreLists matches
 * items by name, checks everything before changing an item, and then sets positions and switches
 * off found items. RestoreBomb only reads, and reports one of four outcomes for the caller to act
 * on.
 */
#include "src/gameplay/SceneProgressStore.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "src/gameplay/HOGameHiddenItem.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vellmoor::gameplay {

namespace {

// Nothing is escaped, so an item name must not contain a comma: split would read it as two names.
// An empty list gives an empty string, which the restore treats as nothing saved.
std::string joinNames(const SceneProgressStore::Items& items) {
    std::string out;
    for (const auto* item : items) {
        if (!out.empty()) out += ',';
        out += item->ItemName();
    }
    return out;
}

// Empty pieces are kept: "a,,b" gives three parts, and an empty text gives one empty part, so
// callers test for empty text first.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos, and the oversized length makes substr take the rest of
        // the text.
        out.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// The whole text must be one number that fits an int: "12" passes, while "12x", " 3", an empty
// text and an overflowing value give nullopt. A minus sign is accepted.
std::optional<int> parseIndex(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Gives the first match, so with a name saved twice only the first entry's position counts.
int position(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

void SceneProgressStore::SaveStart(const Items& inSearch) {
    mPrefs.SetString(SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START, joinNames(inSearch));
    for (std::string_view key : {SAVEDATA_HOG_ACTIVE_ITEM_NAMES, SAVEDATA_HOG_ACTIVE_ITEM_INDEXES,
                                 SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME, SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC_TOTAL,
                                 SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC}) {
        mPrefs.DeleteKey(key);
    }
    mPrefs.Save();
}

void SceneProgressStore::Write(const Items& inSearch, std::string_view modeName, const HOGameHiddenItem* bomb,
                               double fuseTotal, double fuseLeft) {
    mPrefs.SetString(SAVEDATA_HOG_ACTIVE_ITEM_NAMES, joinNames(inSearch));
    std::string indexes;
    // Walks the items in the same order as joinNames, so the nth index belongs to the nth name;
    // RestoreLists relies on that pairing.
    for (const auto* item : inSearch) {
        if (!indexes.empty()) indexes += ',';
        indexes += std::to_string(item->SearchIndx());
    }
    mPrefs.SetString(SAVEDATA_HOG_ACTIVE_ITEM_INDEXES, indexes);
    mPrefs.SetString(SAVEDATA_HOG_MODNAME, modeName);
    if (bomb != nullptr) {
        mPrefs.SetString(SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME, bomb->ItemName());
        mPrefs.SetFloat(SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC_TOTAL, static_cast<float>(fuseTotal));
        mPrefs.SetFloat(SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC, static_cast<float>(fuseLeft));
    } else {
        // The keys are removed rather than left, because RestoreBomb takes a saved name as a live
        // bomb and an absent one as defused.
        mPrefs.DeleteKey(SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME);
        mPrefs.DeleteKey(SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC_TOTAL);
        mPrefs.DeleteKey(SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC);
    }
}

std::optional<SceneProgressStore::Lists> SceneProgressStore::RestoreLists(const Items& inSearch) const {
    const std::string atStart = mPrefs.GetString(SAVEDATA_HOG_ACTIVE_ITEM_NAMES_ON_START);
    const std::string names = mPrefs.GetString(SAVEDATA_HOG_ACTIVE_ITEM_NAMES);
    const std::string indexText = mPrefs.GetString(SAVEDATA_HOG_ACTIVE_ITEM_INDEXES);

    // Validate the whole saved list before touching anything, so corrupt data leaves the
    // fresh list in force.
    std::vector<std::string> savedNames;
    std::vector<int> savedIndexes;
    if (!names.empty()) {
        savedNames = split(names);
        // Names without any indexes are accepted; the items then take their positions from the
        // fresh list.
        if (!indexText.empty()) {
            const auto parts = split(indexText);
            // Extra indexes pass this check and are never looked up, but one that is not a number
            // still rejects the whole list.
            if (parts.size() < savedNames.size()) {
                engine::Log::Error("[HOGameSceneManager] saved item indexes are fewer than the names; restore skipped");
                return std::nullopt;
            }
            for (const auto& part : parts) {
                const auto value = parseIndex(part);
                if (!value) {
                    engine::Log::Error("[HOGameSceneManager] saved item index '{}' is not a number; restore skipped",
                                       part);
                    return std::nullopt;
                }
                savedIndexes.push_back(*value);
            }
        }
    }

    // One shared name is enough to accept the list. Saved names unknown to this level are simply
    // not matched.
    if (!savedNames.empty() && std::none_of(inSearch.begin(), inSearch.end(), [&](const auto* item) {
            return position(savedNames, item->ItemName()) >= 0;
        })) {
        engine::Log::Error("[HOGameSceneManager] the saved item list names none of this level's items; restore skipped");
        return std::nullopt;
    }

    Lists lists;
    if (!atStart.empty()) {
        const auto startNames = split(atStart);
        for (auto* item : inSearch) {
            const int at = position(startNames, item->ItemName());
            if (at < 0) continue;
            // Starting positions go on first. Items still in search get their saved position
            // further down, while found ones keep this one, so the two steps must stay in this
            // order.
            item->SetSearchIndx(at);
            lists.AtStart.push_back(item);
        }
    }
    if (!savedNames.empty()) {
        Items restored;
        for (std::size_t i = 0; i < inSearch.size(); ++i) {
            auto* item = inSearch[i];
            const int at = position(savedNames, item->ItemName());
            if (at < 0) {
                item->SetPassive();
                item->DisableSearch();
                item->HidePatchImage();
                item->Owner().SetActive(false);
                continue;
            }
            // With names "cup,key" and indexes "4,1", key is found at 1 and gets position 1, cup
            // is found at 0 and gets 4, and the sort below puts key first.
            item->SetSearchIndx(savedIndexes.empty() ? static_cast<int>(i) : savedIndexes[static_cast<std::size_t>(at)]);
            restored.push_back(item);
        }
        // Items with equal positions keep their fresh-list order.
        std::stable_sort(restored.begin(), restored.end(),
                         [](const auto* a, const auto* b) { return a->SearchIndx() < b->SearchIndx(); });
        lists.InSearch = std::move(restored);
    }
    // With no usable starting list, the restored search list stands in, or the fresh list when
    // that is absent too.
    if (lists.AtStart.empty()) lists.AtStart = lists.InSearch.value_or(inSearch);
    return lists;
}

SceneProgressStore::Bomb SceneProgressStore::RestoreBomb(std::string_view modeName, const Items& inSearch) const {
    Bomb bomb;
    const std::string mode = mPrefs.GetString(SAVEDATA_HOG_MODNAME);
    // Checked before the bomb keys, so a bomb saved under another mode is never armed here. An
    // empty saved mode counts as a match.
    if (!mode.empty() && mode != modeName) {
        bomb.What = Bomb::Outcome::OtherMode;
        bomb.Mode = mode;
        return bomb;
    }
    const std::string bombName = mPrefs.GetString(SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME);
    if (bombName.empty()) {
        bomb.What = Bomb::Outcome::Defused;
        return bomb;
    }
    for (auto* item : inSearch) {
        if (item->ItemName() == bombName) {
            bomb.What = Bomb::Outcome::Armed;
            bomb.Item = item;
            // A missing fuse key reads as 0 seconds left.
            bomb.FuseLeft = mPrefs.GetFloat(SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC, 0.0f);
            return bomb;
        }
    }
    engine::Log::Warning("[HOGameSceneManager] saved bomb item '{}' is not in search; the countdown restarts",
                         bombName);
    // Item stays null and FuseLeft stays 0, so the caller must look at What before using either.
    bomb.What = Bomb::Outcome::Missing;
    return bomb;
}

}  // namespace vellmoor::gameplay
