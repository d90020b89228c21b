// The process-wide state of the game: the current level and its row, coins, hint boosters, the
// star score and timer of the level in progress, lives, settings, the configuration, the shop
// catalogue and the A/B cohort. Every member is class-wide (kept in a slot of the current
// World, so each test starts fresh); there is no instance.
//
// Rules shared by the setters: a value not yet known is -1; a setter stores the new value,
// clamps where noted, and fires its change event only when the value changed (the settings
// event fires on every write). Events carry the new value and run synchronously after it was
// stored. Every writer of the preferences store saves it explicitly after its writes.
//
// Init runs the start-up: first-day milestones, configuration, catalogue, version check, cohort
// assignment, start stock, restoring the saved progress and the lives refill task. A level
// number without a row leaves LevelDifficulty null; the getters that need a row then answer as
// for a standard level, and saving the level in progress is skipped.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/shop/IPurchaseItemsConfig.h"
#include "src/state/CohortTypes.h"
#include "src/state/GameConfig.h"
#include "src/state/GameStates.h"
#include "src/state/LevelDiff.h"
#include "src/state/ParamGroupTypes.h"
#include "src/state/RewardData.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellmoor::state {

class GlobalGameData final {
public:
    // --- preferences store keys ------------------------------------------------------------
    static constexpr std::string_view SAVEDATA_GAME_STATE = "vnellmoor_corvand_game_state";
    static constexpr std::string_view SAVEDATA_LEVEL = "vnellmoor_corvand_level";
    static constexpr std::string_view SAVEDATA_BOOSTER_HINT = "vellmoor_corvand_booster_hint";
    static constexpr std::string_view SAVEDATA_LIFE_COUNTER = "savedata_life_counter";
    static constexpr std::string_view SAVEDATA_COINS_COUNTER = "savedata_coins_counter";
    static constexpr std::string_view SAVEDATA_LIFE_COUNTER_NEXT_DATE = "savedata_life_counter_next_date";
    static constexpr std::string_view SAVEDATA_STARS = "vellmoor_corvand_stars";
    static constexpr std::string_view SAVEDATA_TIMER = "vellmoor_corvand_timer";
    static constexpr std::string_view SAVEDATA_CURGAME_SCENENAME = "vellmoor_corvand_curgame_scenename";
    static constexpr std::string_view SAVEDATA_CURGAME_MODE = "vellmoor_corvand_curgame_mode";
    static constexpr std::string_view SAVEDATA_CURGAME_DIFF = "vellmoor_corvand_curgame_diff";
    static constexpr std::string_view SAVEDATA_CURGAME_LAYOUT = "vellmoor_corvand_curgame_layout";
    static constexpr std::string_view SAVEDATA_APP_VER = "vellmoor_corvand_app_ver";
    static constexpr std::string_view SAVEDATA_CONFIG_VER = "vellmoor_corvand_ver";
    static constexpr std::string_view SAVEDATA_MUSIC_ON = "vellmoor_music_on";
    static constexpr std::string_view SAVEDATA_SOUNDS_ON = "vellmoor_sounds_on";
    static constexpr std::string_view SAVEDATA_VIBRO_ON = "vellmoor_vibro_on";
    static constexpr std::string_view SAVEDATA_SESSIONS_COUNTER = "vellmoor_sessions_counter";
    static constexpr std::string_view SAVEDATA_CAN_SEND_AMPLITUDE = "savedata_can_send_amplitude";
    static constexpr std::string_view SAVEDATA_COLDSTART_LEVEL_NUMBER = "savedata_coldstart_level_number";
    static constexpr std::string_view SAVEDATA_INSTALL_DATE = "savedata_install_date";
    static constexpr std::string_view SAVEDATA_LAST_DAY_SESSION = "savedata_last_day_session";
    static constexpr std::string_view SAVEDATA_DAY1_RETENTION_SENDED = "savedata_day1_retention_sended";
    static constexpr std::string_view SAVEDATA_COHORTMAIN_TYPE = "vellmoor_corvand_cohortmain_type";
    static constexpr std::string_view SAVEDATA_COHORTMAIN_SELECTEDGROUP = "vellmoor_corvand_cohortmain_selectedgroup";
    static constexpr std::string_view SAVEDATA_COHORTMAIN_AVAILABLEGROUPS = "vellmoor_tiloom2_cohortmain_availablegroups";
    /// The saved application version of an install session.
    static constexpr std::string_view NO_APP_VERSION = "0.0";

    GlobalGameData() = delete;

    // --- events ----------------------------------------------------------------------------
    static engine::Event<>& OnSettingsChangedEvent();
    static engine::Event<int>& OnBoosterHintCountChangedEvent();
    static engine::Event<int>& OnLevelChangedEvent();
    static engine::Event<int>& OnStarsScoreChangedEvent();
    static engine::Event<int>& OnCoinsCountChangedEvent();
    static engine::Event<int>& OnLifeCountChangedEvent();
    /// Seconds left until the next life; fired once a second by the refill task below the cap.
    static engine::Event<double>& OnNextLifeSecsChanged();
    static engine::Event<int>& OnTimerUpdateEvent();

    // --- play state ------------------------------------------------------------------------
    /// Holds the level timer and the combo timer (hint animations, tutorials).
    static bool Pause();
    static void SetPause(bool pause);
    static GameStates CurrentGameState();
    static void SetCurrentGameState(GameStates state);

    // --- settings (music and sounds off until switched on; vibration on) ---------------------
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool SoundsEnabled();
    static void SetSoundsEnabled(bool enabled);
    static bool VibroEnabled();
    static void SetVibroEnabled(bool enabled);

    // --- configuration ---------------------------------------------------------------------
    /// The loaded configuration; before Init (or in a test that set none) a record of defaults.
    static const GameConfig& Cfg();
    static bool HasCfg();
    static void SetCfg(std::shared_ptr<const GameConfig> config);

    static int ADStartShowOnLevel_PauseResumeRestart();
    static int ADStartShowOnLevel_GameNextLevel();
    static int ADStartShowOnLevel_GameRestart();
    static int ADStartShowOnLevel_StartLevelStart();
    static int AdsShowInterval_Interstitial();
    static int AdShowIntervalInterstitialByRewarded();
    /// Level ≥ the configured first banner level.
    static bool CanShowBanner();
    static int RatePopupShowLevel();
    static bool TutorEnabled();
    static bool WinpopupCloseButtonDelay();
    /// Whether level rows answer with their cohort variants.
    static bool LevelsConfigCohortEnabled();
    /// True while no configuration is loaded.
    static bool ComboScaleShow();
    /// 0 while no configuration is loaded.
    static int GameConfigVersion();
    static bool AdGameNextLevelBeforeIsActive();
    static int FinishRewardMultiplierKoeff();
    static int CoinsForReward();
    static int VibroMistakeMS();
    static int VibroItemFoundMS();
    static int VibroItemPreviewFinisAnimMS();
    /// The tutorial fuse on a row with the bomb tutorial, else the normal one.
    static int BombSecs();
    static int MissClickTimePenalty();
    static void SetMissClickTimePenalty(int seconds);
    static int RewardTimeStandartMode();
    static void SetRewardTimeStandartMode(int seconds);
    static int RewardTimeBombMode();
    static void SetRewardTimeBombMode(int seconds);
    static int RewardHintStandartMode();
    static void SetRewardHintStandartMode(int hints);
    static int RewardHintBombMode();
    static void SetRewardHintBombMode(int hints);
    /// The row's time when ≥ 0, else the configured time of the row's mode.
    static int LevelTime();
    /// The level has no countdown.
    static bool IsInfiniteTimeMode();

    // --- progress --------------------------------------------------------------------------
    static int Level();
    /// A new level resolves its row, resets the stars silently, fires OnLevelChangedEvent and
    /// refreshes the product-analytics user properties.
    static void SetLevel(int level);
    static void LevelIncrease();
    /// The current level's row; null while the level has none.
    static LevelDiffPtr LevelDifficulty();
    static int StarsScore();
    static void SetStarsScore(int score);
    static void StarsScoreIncrease(int add);
    static void StarsScoreReset();
    /// Seconds left; negative values are stored as 0.
    static int Timer();
    static void SetTimer(int seconds);
    static int BoosterHintCount();
    static void SetBoosterHintCount(int count);
    static void IncreaseBoosterHint();
    static void IncreaseBoosterHint(int add);
    /// Takes one hint only while there is one.
    static void DecreaseBoosterHint();
    /// Coins owned; negative values are stored as 0.
    static int CoinsCount();
    static void SetCoinsCount(int count);
    /// Adds coins and reports them with comment naming their source.
    static void IncreaseCoins(int addVal, std::string_view comment);
    /// Takes value coins and reports them; false, and nothing changed, when fewer are owned.
    static bool DecreaseCoins(int value, std::string_view comment);
    /// The shop catalogue; null before Init.
    static const shop::IPurchaseItemsConfig* PurchaseItemsCfg();
    static void SetPurchaseItemsCfg(const shop::IPurchaseItemsConfig* catalogue);
    static int SessionsCount();
    static void SetSessionsCount(int count);

    // --- reward of a won level ---------------------------------------------------------------
    /// Coins for the stars and the time left, each product in single precision rounded half to
    /// even; stored as the current reward and returned.
    static RewardData CalculateRewardData();
    static RewardData CurRewardData();
    /// Pays the current reward, multiplied when needDouble ("victory_x3", else
    /// "victory_standard").
    static void GetReward(bool needDouble);
    /// The coins the current stars and timer would pay, without storing them.
    static int RewardCoinsForLevel();
    static int RewardCoinsForDoubleReward();

    // --- lives ---------------------------------------------------------------------------
    static int LifeCountMax();
    static void SetLifeCountMax(int count);
    static int NextLifeAddSecsValue();
    static void SetNextLifeAddSecsValue(int seconds);
    static int LifeCount();
    /// Losing the first life of a full stock restarts the countdown from now; the count never
    /// goes below 0 and may exceed the cap.
    static void SetLifeCount(int count);
    static void IncreaseLifeCount();
    static void IncreaseLifeCount(int add);
    static void DecreaseLifeCount();
    /// Moves the next-life date NextLifeAddSecsValue seconds past now, or past itself.
    static void NextLifeDateUpdate(bool fromNowDate);
    static engine::DateTime NextLifeDate();
    static void SetNextLifeDate(engine::DateTime date);
    /// Seconds from now until the next life; negative once the date has passed.
    static double NextLifeCountSecs();

    // --- cohort ----------------------------------------------------------------------------
    static CohortTypes CurrentCohortType();
    /// The raw stored cohort number (100 for A; may be one without a name).
    static int CurrentCohortNumber();
    /// "ParamsOnStart_group:A/RatePopupShowLevel_group:B", for reporting.
    static const std::string& AvailableCohortGroupString();
    static const std::vector<std::pair<ParamGroupTypes, int>>& AvailableCohortGroups();
    /// Puts the player in a cohort of a tested group as an assignment would, without storing it
    /// (diagnostics and tests).
    static void SetCohort(int cohortType, ParamGroupTypes group);

    // --- start-up and persistence ------------------------------------------------------------
    /// Runs the start-up on a task host; reports at its end (within the call when nothing has to
    /// be waited for). A World torn down before the end calls it off.
    static engine::Completion<> Init();
    /// Whether Init has run to its end in this World.
    static bool IsInited();
    /// The level in progress and the stock (focus loss during a level); nothing without a row.
    static void SaveData();
    /// The stock only (every focus loss); nothing without a row.
    static void SaveImportant();
    /// As SaveData with the next level number, right after a win.
    static void SaveDataFinishScreen();
    static bool IsInstallSession();
    static int ColdStartLevelNumber();
    static void UpdateColdStartLevelNumber();
    /// Whether this player's product analytics may be sent (drawn once per install or update).
    static bool CanSendToAmplitude();
    /// Jumps to a level, discarding a level in progress.
    static void DebugSetNewLevel(int newlevel);

private:
    static engine::Task initTask(engine::Completer<> done);
    static void getSavedData();
    static void initCohort(bool versionChanged);
    static void checkAvailableCohortGroups();
    static void checkAmplitude();
    static bool readSetting(std::string_view key, int defaultValue, int& cache);
    static void writeSetting(std::string_view key, bool enabled, int& cache);
    static void writeProgress(int level);
    static void writeStock();
};

}  // namespace vellmoor::state
