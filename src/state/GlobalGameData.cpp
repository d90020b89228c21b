/*
 * Reads and changes the player's settings, balances, level, reward and lives, all kept in the one
 * record that state() returns. Setters limit the value where needed and hand it to store together
 * with the matching event, and the increase and decrease functions go through those setters.
 * Balance figures come from Cfg, which answers defaults until a configuration is set. SetLevel
 * fetches the difficulty row that BombSecs and LevelTime depend on. At a victory
 * CalculateRewardData has to run before GetReward, because the payout uses the figures it stored.
 */
#include "src/state/GlobalGameData.h"

#include "src/state/GlobalGameDataStatics.h"
#include "engine/log/Log.h"
#include "src/shop/ConfigsLoader.h"
#include "src/state/LevelSettings.h"
#include "src/state/NextLifeChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellmoor::state {

namespace {


/// A coin figure held to the int range: saved counts and delivered coefficients can be
/// arbitrarily large, and a wrapped balance would turn a payout into a loss.
int clampCoins(long double coins) {
    // NaN has to be caught first: it compares false with both bounds, so std::clamp would hand it
    // back, and converting it to int is undefined.
    if (std::isnan(coins)) return 0;
    return static_cast<int>(std::clamp(coins, static_cast<long double>(std::numeric_limits<int>::min()),
                                       static_cast<long double>(std::numeric_limits<int>::max())));
}

/// count + add held to the int range, for stock counts that a save or a catalogue can put
/// near the maximum.
int saturatingAdd(int count, int add) {
    // The sum is formed in long long, since an int sum could overflow before the clamp saw it.
    // With 2147483640 in stock, adding 100 gives 2147483647.
    return static_cast<int>(std::clamp(static_cast<long long>(count) + add,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

/// The coins a coefficient pays for an amount: single-precision product, ties to even.
int coinsFor(float coefficient, int amount) {
    // Under the default rounding mode, a coefficient of 0.5 pays 2 coins for 5 (2.5 goes to the
    // even 2) and 4 coins for 7 (3.5 goes to 4). Using std::round would pay 3 for the first.
    return clampCoins(std::nearbyintf(coefficient * static_cast<float>(amount)));
}

}  // namespace

// --- events ------------------------------------------------------------------------------------
engine::Event<>& GlobalGameData::OnSettingsChangedEvent() { return state().OnSettingsChangedEvent; }
engine::Event<int>& GlobalGameData::OnBoosterHintCountChangedEvent() { return state().OnBoosterHintCountChangedEvent; }
engine::Event<int>& GlobalGameData::OnLevelChangedEvent() { return state().OnLevelChangedEvent; }
engine::Event<int>& GlobalGameData::OnStarsScoreChangedEvent() { return state().OnStarsScoreChangedEvent; }
engine::Event<int>& GlobalGameData::OnCoinsCountChangedEvent() { return state().OnCoinsCountChangedEvent; }
engine::Event<int>& GlobalGameData::OnLifeCountChangedEvent() { return state().OnLifeCountChangedEvent; }
engine::Event<double>& GlobalGameData::OnNextLifeSecsChanged() { return state().OnNextLifeSecsChanged; }
engine::Event<int>& GlobalGameData::OnTimerUpdateEvent() { return state().OnTimerUpdateEvent; }

// --- play state --------------------------------------------------------------------------------
bool GlobalGameData::Pause() { return state().Pause; }
void GlobalGameData::SetPause(bool pause) { state().Pause = pause; }
GameStates GlobalGameData::CurrentGameState() { return state().CurrentGameState; }
void GlobalGameData::SetCurrentGameState(GameStates s) { state().CurrentGameState = s; }

// --- settings ----------------------------------------------------------------------------------
bool GlobalGameData::readSetting(std::string_view key, int defaultValue, int& cache) {
    // A cache of -1 means not read yet, so the preferences are asked on first use and later calls
    // answer from memory. Only 1 counts as on.
    if (cache == -1) cache = prefs().GetInt(key, defaultValue);
    return cache == 1;
}

void GlobalGameData::writeSetting(std::string_view key, bool enabled, int& cache) {
    // The cache and the preferences are updated before the event, so a listener that reads the
    // setting back gets the new value. The event is raised even when the value is the same as
    // before.
    cache = enabled ? 1 : 0;
    prefs().SetInt(key, cache);
    prefs().Save();
    state().OnSettingsChangedEvent.Invoke();
}

// Music and sounds default to 0, so they are off for a player with nothing saved, while vibration
// below defaults to 1 and is on.
bool GlobalGameData::MusicEnabled() { return readSetting(SAVEDATA_MUSIC_ON, 0, state().musicEnabled); }
void GlobalGameData::SetMusicEnabled(bool enabled) { writeSetting(SAVEDATA_MUSIC_ON, enabled, state().musicEnabled); }
bool GlobalGameData::SoundsEnabled() { return readSetting(SAVEDATA_SOUNDS_ON, 0, state().soundsEnabled); }
void GlobalGameData::SetSoundsEnabled(bool enabled) {
    writeSetting(SAVEDATA_SOUNDS_ON, enabled, state().soundsEnabled);
}
bool GlobalGameData::VibroEnabled() { return readSetting(SAVEDATA_VIBRO_ON, 1, state().vibroEnabled); }
void GlobalGameData::SetVibroEnabled(bool enabled) { writeSetting(SAVEDATA_VIBRO_ON, enabled, state().vibroEnabled); }

// --- configuration -----------------------------------------------------------------------------
const GameConfig& GlobalGameData::Cfg() {
    static const GameConfig DEFAULTS;
    const auto& cfg = state().cfg;
    // The reference points into the record held by the state. Do not keep it across SetCfg, which
    // may release that record.
    return cfg ? *cfg : DEFAULTS;
}
bool GlobalGameData::HasCfg() { return state().cfg != nullptr; }
void GlobalGameData::SetCfg(std::shared_ptr<const GameConfig> config) { state().cfg = std::move(config); }

int GlobalGameData::ADStartShowOnLevel_PauseResumeRestart() {
    return Cfg().InterstitialsLevelStart.GetADStartShowOnLevel_PauseResumeRestart();
}
int GlobalGameData::ADStartShowOnLevel_GameNextLevel() {
    return Cfg().InterstitialsLevelStart.GetADStartShowOnLevel_GameNextLevel();
}
int GlobalGameData::ADStartShowOnLevel_GameRestart() {
    return Cfg().InterstitialsLevelStart.GetADStartShowOnLevel_GameRestart();
}
int GlobalGameData::ADStartShowOnLevel_StartLevelStart() {
    return Cfg().InterstitialsLevelStart.GetADStartShowOnLevel_StartLevelStart();
}
int GlobalGameData::AdsShowInterval_Interstitial() { return Cfg().GetAdShowIntervalInterstitial(); }
int GlobalGameData::AdShowIntervalInterstitialByRewarded() { return Cfg().GetAdShowIntervalInterstitialByRewarded(); }
// The comparison includes the configured level itself, and the default threshold of 0 allows the
// banner from level 0 on.
bool GlobalGameData::CanShowBanner() { return state().level >= Cfg().GetBannerAdsShowAtLevel(); }
int GlobalGameData::RatePopupShowLevel() { return Cfg().GetRatePopupShowLevel(); }
bool GlobalGameData::TutorEnabled() { return Cfg().GetTutorEnabled(); }
bool GlobalGameData::WinpopupCloseButtonDelay() { return Cfg().GetWinpopupCloseButtonDelay(); }
bool GlobalGameData::LevelsConfigCohortEnabled() { return Cfg().GetLevelsConfig(); }
// Without a configuration the answer is true, and the defaults agree, as their ComboScale base is
// 1. Only a loaded record can turn it off.
bool GlobalGameData::ComboScaleShow() { return !HasCfg() || Cfg().GetComboScale(); }
int GlobalGameData::GameConfigVersion() { return HasCfg() ? Cfg().ConfigVersion : 0; }
bool GlobalGameData::AdGameNextLevelBeforeIsActive() { return Cfg().AdGameNextLevelBeforeIsActive == 1; }
int GlobalGameData::FinishRewardMultiplierKoeff() { return Cfg().FinishRewardMultiplierKoeff; }
int GlobalGameData::CoinsForReward() { return Cfg().CoinsForReward; }
int GlobalGameData::VibroMistakeMS() { return Cfg().VibroMistakeMS; }
int GlobalGameData::VibroItemFoundMS() { return Cfg().VibroItemFoundMS; }
int GlobalGameData::VibroItemPreviewFinisAnimMS() { return Cfg().VibroItemPreviewFinisAnimMS; }

int GlobalGameData::BombSecs() {
    const auto& s = state();
    // The row is tested first because there may be none, and then the ordinary bomb time applies.
    // The tutorial time is used only when the current row asks for it.
    return s.levelDifficulty && s.levelDifficulty->GetTutorBomb() ? s.tutorBombSecs : s.bombSecs;
}
int GlobalGameData::MissClickTimePenalty() { return state().MissClickTimePenalty; }
void GlobalGameData::SetMissClickTimePenalty(int seconds) { state().MissClickTimePenalty = seconds; }
int GlobalGameData::RewardTimeStandartMode() { return state().RewardTimeStandartMode; }
void GlobalGameData::SetRewardTimeStandartMode(int seconds) { state().RewardTimeStandartMode = seconds; }
int GlobalGameData::RewardTimeBombMode() { return state().RewardTimeBombMode; }
void GlobalGameData::SetRewardTimeBombMode(int seconds) { state().RewardTimeBombMode = seconds; }
int GlobalGameData::RewardHintStandartMode() { return state().RewardHintStandartMode; }
void GlobalGameData::SetRewardHintStandartMode(int hints) { state().RewardHintStandartMode = hints; }
int GlobalGameData::RewardHintBombMode() { return state().RewardHintBombMode; }
void GlobalGameData::SetRewardHintBombMode(int hints) { state().RewardHintBombMode = hints; }

int GlobalGameData::LevelTime() {
    const LevelDiffPtr& row = state().levelDifficulty;
    // Without a row there is no mode to go by, so the standart mode's configured time is used.
    if (!row) return Cfg().GetTimeForMode(ModeTypes::standart);
    const int time = row->GetTime();
    // A negative time in the row means that it sets none, and the time of the row's mode is taken.
    // Zero is a real value and is kept: a bomb row with -1 gets the configured bomb time, and one
    // with 0 gets 0.
    return time >= 0 ? time : Cfg().GetTimeForMode(row->GetMode());
}
// Zero can come from the row itself or from the configured time of its mode, and both make the
// level infinite.
bool GlobalGameData::IsInfiniteTimeMode() { return LevelTime() == 0; }

// --- progress ----------------------------------------------------------------------------------
int GlobalGameData::Level() { return state().level; }

void GlobalGameData::SetLevel(int level) {
    auto& s = state();
    // Setting the current level again changes nothing: the row and the stars stay as they are and
    // no event is raised.
    if (s.level == level) return;
    s.level = level;
    s.levelDifficulty = LevelSettings::GetLevel(level);
    // Row and stars are replaced before the event, so listeners see the new level complete. The
    // stars are written directly here, so OnStarsScoreChangedEvent is not raised, and a display of
    // the score has to refresh on the level event.
    s.mStarsScore = 0;
    s.OnLevelChangedEvent.Invoke(level);
    report([](IGameDataAnalytics& a) { a.UserPropertiesChanged(); });
}

void GlobalGameData::LevelIncrease() { SetLevel(state().level + 1); }
LevelDiffPtr GlobalGameData::LevelDifficulty() { return state().levelDifficulty; }

int GlobalGameData::StarsScore() { return state().mStarsScore; }
void GlobalGameData::SetStarsScore(int score) { store(state().mStarsScore, score, state().OnStarsScoreChangedEvent); }
void GlobalGameData::StarsScoreIncrease(int add) { SetStarsScore(state().mStarsScore + add); }
void GlobalGameData::StarsScoreReset() { SetStarsScore(0); }

int GlobalGameData::Timer() { return state().timer; }
// The timer is held at 0 or above, so a time penalty larger than the time left ends at 0.
void GlobalGameData::SetTimer(int seconds) { store(state().timer, std::max(seconds, 0), state().OnTimerUpdateEvent); }

int GlobalGameData::BoosterHintCount() { return state().boosterHintCount; }
void GlobalGameData::SetBoosterHintCount(int count) {
    store(state().boosterHintCount, count, state().OnBoosterHintCountChangedEvent);
}
void GlobalGameData::IncreaseBoosterHint() { IncreaseBoosterHint(1); }
void GlobalGameData::IncreaseBoosterHint(int add) { SetBoosterHintCount(saturatingAdd(state().boosterHintCount, add)); }
void GlobalGameData::DecreaseBoosterHint() {
    // At zero the call does nothing. The check belongs here because SetBoosterHintCount stores
    // whatever it is given.
    if (state().boosterHintCount > 0) SetBoosterHintCount(state().boosterHintCount - 1);
}

int GlobalGameData::CoinsCount() { return state().mCoinsCount; }
void GlobalGameData::SetCoinsCount(int count) {
    store(state().mCoinsCount, std::max(count, 0), state().OnCoinsCountChangedEvent);
}

void GlobalGameData::IncreaseCoins(int addVal, std::string_view comment) {
    // The sum is made in a wider type and clamped to the int range, and SetCoinsCount then raises
    // a negative result to 0. The report carries the amount asked for, not the change after
    // clamping.
    SetCoinsCount(clampCoins(static_cast<long double>(state().mCoinsCount) + addVal));
    report([&](IGameDataAnalytics& a) { a.CoinsIncreased(comment, addVal); });
}

bool GlobalGameData::DecreaseCoins(int value, std::string_view comment) {
    // Too few coins refuse the whole purchase: the balance stays, nothing is reported, and the
    // caller must not hand over the goods on false. A price equal to the balance is accepted and
    // leaves 0.
    if (state().mCoinsCount < value) return false;
    SetCoinsCount(state().mCoinsCount - value);
    report([&](IGameDataAnalytics& a) { a.CoinsDecreased(comment, value); });
    return true;
}

const shop::IPurchaseItemsConfig* GlobalGameData::PurchaseItemsCfg() { return state().s_PurchaseItemsConfig; }
// Only the pointer is kept, so the catalogue has to stay alive for as long as it is set here. Null
// is possible before the first call, and readers must check for it.
void GlobalGameData::SetPurchaseItemsCfg(const shop::IPurchaseItemsConfig* catalogue) {
    state().s_PurchaseItemsConfig = catalogue;
}

// The counter has no copy in the state. It is read from the preferences on each call and saved as
// soon as it is set.
int GlobalGameData::SessionsCount() { return prefs().GetInt(SAVEDATA_SESSIONS_COUNTER, 0); }
void GlobalGameData::SetSessionsCount(int count) {
    prefs().SetInt(SAVEDATA_SESSIONS_COUNTER, count);
    prefs().Save();
}

// --- reward ------------------------------------------------------------------------------------
RewardData GlobalGameData::CalculateRewardData() {
    auto& s = state();
    // The result is kept as well as returned, because GetReward and RewardCoinsForDoubleReward
    // work from the stored copy. Later changes to the stars or the timer do not reach it until
    // this runs again.
    s.curRewardData = RewardData{};
    s.curRewardData.CoinsForStars = coinsFor(Cfg().StarsCoeff, s.mStarsScore);
    s.curRewardData.CoinsForTimer = coinsFor(Cfg().TimeCoeff, s.timer);
    return s.curRewardData;
}

RewardData GlobalGameData::CurRewardData() { return state().curRewardData; }

void GlobalGameData::GetReward(bool needDouble) {
    // Pays from the stored figures, so CalculateRewardData must have run for this victory, or an
    // earlier result would be paid. The figures stay in place after the payout.
    const RewardData& r = state().curRewardData;
    long double sum = static_cast<long double>(r.CoinsForStars) + r.CoinsForTimer;
    // With 250 coins for stars, 40 for the timer and a multiplier of 3, the sum of 290 becomes
    // 870. The comment passed on is "victory_x3" whatever the configured multiplier is.
    if (needDouble) sum *= FinishRewardMultiplierKoeff();
    IncreaseCoins(clampCoins(sum), needDouble ? "victory_x3" : "victory_standard");
}

int GlobalGameData::RewardCoinsForLevel() {
    const auto& s = state();
    // Works from the live stars and timer and leaves the stored reward untouched, so it can be
    // asked at any time during play.
    return clampCoins(static_cast<long double>(coinsFor(Cfg().StarsCoeff, s.mStarsScore)) +
                      coinsFor(Cfg().TimeCoeff, s.timer));
}

int GlobalGameData::RewardCoinsForDoubleReward() {
    const RewardData& r = state().curRewardData;
    // Gives the same amount that GetReward would pay with needDouble, from the same stored
    // figures, so a display and the payout agree.
    return clampCoins(static_cast<long double>(FinishRewardMultiplierKoeff()) *
                      (static_cast<long double>(r.CoinsForStars) + r.CoinsForTimer));
}

// --- lives -------------------------------------------------------------------------------------
int GlobalGameData::LifeCountMax() { return state().LifeCountMax; }
void GlobalGameData::SetLifeCountMax(int count) { state().LifeCountMax = count; }
int GlobalGameData::NextLifeAddSecsValue() { return state().NextLifeAddSecsValue; }
void GlobalGameData::SetNextLifeAddSecsValue(int seconds) { state().NextLifeAddSecsValue = seconds; }
int GlobalGameData::LifeCount() { return state().mLifeCount; }

void GlobalGameData::SetLifeCount(int count) {
    auto& s = state();
    const int clamped = std::max(count, 0);
    if (clamped == s.mLifeCount) return;
    // The countdown starts with the first life lost from a full stock; lives above the cap
    // (bought or rewarded) are spent without starting it.
    if (clamped < s.mLifeCount && s.mLifeCount == s.LifeCountMax) NextLifeDateUpdate(true);
    // With a cap of 5, going from 5 to 4 has just set a new date, while 4 to 3 keeps the running
    // one and 7 to 6 sets none. The date is set before this line, so a listener already reads the
    // right countdown.
    store(s.mLifeCount, clamped, s.OnLifeCountChangedEvent);
}

void GlobalGameData::IncreaseLifeCount() { IncreaseLifeCount(1); }
void GlobalGameData::IncreaseLifeCount(int add) { SetLifeCount(saturatingAdd(state().mLifeCount, add)); }
// At 0 lives the request for -1 is raised back to 0, which equals the current count, so nothing
// changes and no event is raised.
void GlobalGameData::DecreaseLifeCount() { SetLifeCount(state().mLifeCount - 1); }

void GlobalGameData::NextLifeDateUpdate(bool fromNowDate) {
    auto& s = state();
    // Counting on from the previous date keeps the time that has already run towards the following
    // life. With 1800 seconds per life and a date of 12:00, the next is 12:30 even if the call
    // comes at 12:10, where starting from now would give 12:40.
    const engine::DateTime from = fromNowDate ? utcNow() : s.mNextLifeDate;
    s.mNextLifeDate = from + engine::TimeSpan::FromSeconds(s.NextLifeAddSecsValue);
}

engine::DateTime GlobalGameData::NextLifeDate() { return state().mNextLifeDate; }
void GlobalGameData::SetNextLifeDate(engine::DateTime date) { state().mNextLifeDate = date; }
// Computed afresh from the clock on each call. The result is negative once the date has passed, so
// callers should test for zero or less and not for equality.
double GlobalGameData::NextLifeCountSecs() { return (state().mNextLifeDate - utcNow()).TotalSeconds(); }


}  // namespace vellmoor::state
