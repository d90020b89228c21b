/*
 * Copies the live state into the preferences store and looks after a few flags kept there.
 * SaveData and SaveDataFinishScreen share writeProgress and differ in the level number and the
 * check for a row, while SaveImportant leaves the saved level and play state alone. writeStock
 * only puts values, so its callers must call Save afterwards. getSavedData reads these keys back
 * at start-up.
 */
#include "src/state/GlobalGameData.h"

#include "src/state/GlobalGameDataStatics.h"
#include "engine/log/Log.h"
#include "src/state/LevelSettings.h"

namespace vellmoor::state {

// --- saving ------------------------------------------------------------------------------------
void GlobalGameData::writeStock() {
    engine::IPrefs& p = prefs();
    const auto& s = state();
    p.SetInt(SAVEDATA_BOOSTER_HINT, s.boosterHintCount);
    p.SetInt(SAVEDATA_LIFE_COUNTER, s.mLifeCount);
    p.SetInt(SAVEDATA_COINS_COUNTER, s.mCoinsCount);
    p.SetString(SAVEDATA_LIFE_COUNTER_NEXT_DATE, s.mNextLifeDate.ToTicksString());
}

void GlobalGameData::writeProgress(int level) {
    engine::IPrefs& p = prefs();
    const auto& s = state();
    // A level without a row could never be started again: the stock is kept, the progress
    // stays where it was saved last.
    if (!LevelSettings::HasLevel(level)) {
        writeStock();
        p.Save();
        return;
    }
    p.SetInt(SAVEDATA_GAME_STATE, static_cast<int>(s.CurrentGameState));
    p.SetInt(SAVEDATA_LEVEL, level);
    writeStock();
    // In other states the old level keys stay in the store, which is harmless because getSavedData
    // reads them only when the saved state is InGame.
    if (s.CurrentGameState == GameStates::InGame) {
        p.SetInt(SAVEDATA_STARS, s.mStarsScore);
        p.SetInt(SAVEDATA_TIMER, s.timer);
        if (const LevelDiffPtr& row = s.levelDifficulty) {
            p.SetString(SAVEDATA_CURGAME_SCENENAME, row->GetSceneName());
            p.SetString(SAVEDATA_CURGAME_MODE, row->GetModeString());
            p.SetInt(SAVEDATA_CURGAME_DIFF, row->GetDiff());
            p.SetInt(SAVEDATA_CURGAME_LAYOUT, row->GetLayout());
        }
    }
    p.Save();
}

void GlobalGameData::SaveData() {
    if (!state().levelDifficulty) return;
    writeProgress(state().level);
}

void GlobalGameData::SaveImportant() {
    if (!state().levelDifficulty) return;
    writeStock();
    prefs().Save();
}

void GlobalGameData::SaveDataFinishScreen() { writeProgress(state().level + 1); }

// Turns false as soon as initTask stores the application version, still within the first run, so
// code that depends on it has to run before that write.
bool GlobalGameData::IsInstallSession() {
    return prefs().GetString(SAVEDATA_APP_VER, NO_APP_VERSION) == NO_APP_VERSION;
}

int GlobalGameData::ColdStartLevelNumber() {
    engine::IPrefs& p = prefs();
    int level = p.GetInt(SAVEDATA_COLDSTART_LEVEL_NUMBER, -1);
    // -1 means nothing is recorded yet. A first call at saved level 7 records 7, and later calls
    // keep answering 7 until UpdateColdStartLevelNumber replaces it.
    if (level == -1) {
        level = std::max(p.GetInt(SAVEDATA_LEVEL, 1), 1);
        p.SetInt(SAVEDATA_COLDSTART_LEVEL_NUMBER, level);
        p.Save();
    }
    return level;
}

void GlobalGameData::UpdateColdStartLevelNumber() {
    prefs().SetInt(SAVEDATA_COLDSTART_LEVEL_NUMBER, state().level);
    prefs().Save();
}

bool GlobalGameData::CanSendToAmplitude() {
    return readSetting(SAVEDATA_CAN_SEND_AMPLITUDE, 0, state().mCanSendAmplitude);
}

void GlobalGameData::DebugSetNewLevel(int newlevel) {
    if (!LevelSettings::HasLevel(newlevel)) return;
    SetLevel(newlevel);
    state().CurrentGameState = GameStates::Other;
    engine::IPrefs& p = prefs();
    p.SetInt(SAVEDATA_GAME_STATE, static_cast<int>(GameStates::Other));
    p.SetInt(SAVEDATA_LEVEL, newlevel);
    // The hint key goes too, so a restore reads 0 hints unless a stock save has written the count
    // again.
    for (std::string_view key : {SAVEDATA_STARS, SAVEDATA_TIMER, SAVEDATA_CURGAME_SCENENAME, SAVEDATA_CURGAME_MODE,
                                 SAVEDATA_CURGAME_DIFF, SAVEDATA_CURGAME_LAYOUT, SAVEDATA_BOOSTER_HINT}) {
        p.DeleteKey(key);
    }
    p.Save();
}


}  // namespace vellmoor::state
