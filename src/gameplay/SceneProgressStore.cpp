#include "src/gameplay/SceneProgressStore.h"

#include "engine/prefs/Prefs.h"
#include "src/gameplay/HOGameHiddenItem.h"

#include <string>

namespace vellmoor::gameplay {

namespace {

std::string joinNames(const SceneProgressStore::Items& items) {
    std::string out;
    for (const auto* item : items) {
        if (!out.empty()) out += ',';
        out += item->ItemName();
    }
    return out;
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
        mPrefs.DeleteKey(SAVEDATA_HOG_ACTIVE_ITEMBOMB_NAME);
        mPrefs.DeleteKey(SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC_TOTAL);
        mPrefs.DeleteKey(SAVEDATA_HOG_ACTIVE_ITEMBOMB_SEC);
    }
}

}  // namespace vellmoor::gameplay
