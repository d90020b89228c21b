#include "src/state/GlobalGameData.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/TaskHost.h"
#include "src/shop/ConfigsLoader.h"
#include "src/state/IGameDataAnalytics.h"
#include "src/state/LevelSettings.h"
#include "src/state/NextLifeChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vellmoor {
namespace {

// Reports to the analytics the composition provided, if any.
template <class Send>
void report(Send send) {
    engine::World& world = engine::World::Current();
    if (world.HasService<IGameDataAnalytics>()) send(world.Service<IGameDataAnalytics>());
}

struct GlobalGameDataStatics final {
    bool Pause = false;
    GameStates CurrentGameState = GameStates::Other;
    int musicEnabled = -1;
    int soundsEnabled = -1;
    int vibroEnabled = -1;
    RewardData curRewardData;
    int bombSecs = 0;
    int tutorBombSecs = 0;
    int MissClickTimePenalty = 0;
    int RewardTimeStandartMode = 0;
    int RewardTimeBombMode = 0;
    int RewardHintStandartMode = 0;
    int RewardHintBombMode = 0;
    int boosterHintCount = -1;
    LevelDiffPtr levelDifficulty;
    int level = 1;
    int mStarsScore = 0;
    int mCoinsCount = -1;
    int LifeCountMax = -1;
    int mLifeCount = -1;
    int NextLifeAddSecsValue = -1;
    engine::DateTime mNextLifeDate = engine::World::Current().Clock().UtcNow() + engine::TimeSpan::FromMinutes(1);
    int timer = 0;
    std::shared_ptr<const GameConfig> cfg;
    const IPurchaseItemsConfig* s_PurchaseItemsConfig = nullptr;
    std::string mAvailableCohortGroupsStr;
    std::vector<std::pair<ParamGroupTypes, int>> mAvailableCohortGroups;
    int mCurCohortType = static_cast<int>(CohortTypes::A);
    int mCanSendAmplitude = -1;
    bool inited = false;

    engine::Event<> OnSettingsChangedEvent;
    engine::Event<int> OnBoosterHintCountChangedEvent;
    engine::Event<int> OnLevelChangedEvent;
    engine::Event<int> OnStarsScoreChangedEvent;
    engine::Event<int> OnCoinsCountChangedEvent;
    engine::Event<int> OnLifeCountChangedEvent;
    engine::Event<double> OnNextLifeSecsChanged;
    engine::Event<int> OnTimerUpdateEvent;
};

GlobalGameDataStatics& state() { return engine::World::Current().Static<GlobalGameDataStatics>(); }
engine::IPrefs& prefs() { return engine::World::Current().Service<engine::IPrefs>(); }
engine::DateTime utcNow() { return engine::World::Current().Clock().UtcNow(); }

/// A saved date, or fallback when the key is absent or does not hold a tick count.
engine::DateTime savedDate(std::string_view key, engine::DateTime fallback) {
    return engine::DateTime::ParseTicks(prefs().GetString(key, "")).value_or(fallback);
}

/// Stores value; fires event when the stored value changed. Returns whether it did.
bool store(int& field, int value, engine::Event<int>& event) {
    if (field == value) return false;
    field = value;
    event.Invoke(value);
    return true;
}

/// A coin figure held to the int range: saved counts and delivered coefficients can be
/// arbitrarily large, and a wrapped balance would turn a payout into a loss.
int clampCoins(long double coins) {
    if (std::isnan(coins)) return 0;
    return static_cast<int>(std::clamp(coins, static_cast<long double>(std::numeric_limits<int>::min()),
                                       static_cast<long double>(std::numeric_limits<int>::max())));
}

/// count + add held to the int range, for stock counts that a save or a catalogue can put
/// near the maximum.
int saturatingAdd(int count, int add) {
    return static_cast<int>(std::clamp(static_cast<long long>(count) + add,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

/// The coins a coefficient pays for an amount: single-precision product, ties to even.
int coinsFor(float coefficient, int amount) {
    return clampCoins(std::nearbyintf(coefficient * static_cast<float>(amount)));
}

std::string cohortEntryName(ParamGroupTypes group, int cohort) {
    return fmt::format("{0}:{1}", ParamGroupTypeName(static_cast<int>(group)), CohortTypeName(cohort));
}

std::string joinGroups(const std::vector<ParamGroupTypes>& groups) {
    std::string out;
    for (ParamGroupTypes g : groups) {
        if (!out.empty()) out += ';';
        out += std::to_string(static_cast<int>(g));
    }
    return out;
}

/// A group number of the stored list: decimal 0–255.
std::optional<int> parseGroup(std::string_view piece) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec != std::errc() || ptr != piece.data() + piece.size() || value < 0 || value > 255) return std::nullopt;
    return value;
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
    if (cache == -1) cache = prefs().GetInt(key, defaultValue);
    return cache == 1;
}

void GlobalGameData::writeSetting(std::string_view key, bool enabled, int& cache) {
    cache = enabled ? 1 : 0;
    prefs().SetInt(key, cache);
    prefs().Save();
    state().OnSettingsChangedEvent.Invoke();
}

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
bool GlobalGameData::CanShowBanner() { return state().level >= Cfg().GetBannerAdsShowAtLevel(); }
int GlobalGameData::RatePopupShowLevel() { return Cfg().GetRatePopupShowLevel(); }
bool GlobalGameData::TutorEnabled() { return Cfg().GetTutorEnabled(); }
bool GlobalGameData::WinpopupCloseButtonDelay() { return Cfg().GetWinpopupCloseButtonDelay(); }
bool GlobalGameData::LevelsConfigCohortEnabled() { return Cfg().GetLevelsConfig(); }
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
    if (!row) return Cfg().GetTimeForMode(ModeTypes::standart);
    const int time = row->GetTime();
    return time >= 0 ? time : Cfg().GetTimeForMode(row->GetMode());
}
bool GlobalGameData::IsInfiniteTimeMode() { return LevelTime() == 0; }

// --- progress ----------------------------------------------------------------------------------
int GlobalGameData::Level() { return state().level; }

void GlobalGameData::SetLevel(int level) {
    auto& s = state();
    if (s.level == level) return;
    s.level = level;
    s.levelDifficulty = LevelSettings::GetLevel(level);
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
void GlobalGameData::SetTimer(int seconds) { store(state().timer, std::max(seconds, 0), state().OnTimerUpdateEvent); }

int GlobalGameData::BoosterHintCount() { return state().boosterHintCount; }
void GlobalGameData::SetBoosterHintCount(int count) {
    store(state().boosterHintCount, count, state().OnBoosterHintCountChangedEvent);
}
void GlobalGameData::IncreaseBoosterHint() { IncreaseBoosterHint(1); }
void GlobalGameData::IncreaseBoosterHint(int add) { SetBoosterHintCount(saturatingAdd(state().boosterHintCount, add)); }
void GlobalGameData::DecreaseBoosterHint() {
    if (state().boosterHintCount > 0) SetBoosterHintCount(state().boosterHintCount - 1);
}

int GlobalGameData::CoinsCount() { return state().mCoinsCount; }
void GlobalGameData::SetCoinsCount(int count) {
    store(state().mCoinsCount, std::max(count, 0), state().OnCoinsCountChangedEvent);
}

void GlobalGameData::IncreaseCoins(int addVal, std::string_view comment) {
    SetCoinsCount(clampCoins(static_cast<long double>(state().mCoinsCount) + addVal));
    report([&](IGameDataAnalytics& a) { a.CoinsIncreased(comment, addVal); });
}

bool GlobalGameData::DecreaseCoins(int value, std::string_view comment) {
    if (state().mCoinsCount < value) return false;
    SetCoinsCount(state().mCoinsCount - value);
    report([&](IGameDataAnalytics& a) { a.CoinsDecreased(comment, value); });
    return true;
}

const IPurchaseItemsConfig* GlobalGameData::PurchaseItemsCfg() { return state().s_PurchaseItemsConfig; }
void GlobalGameData::SetPurchaseItemsCfg(const IPurchaseItemsConfig* catalogue) {
    state().s_PurchaseItemsConfig = catalogue;
}

int GlobalGameData::SessionsCount() { return prefs().GetInt(SAVEDATA_SESSIONS_COUNTER, 0); }
void GlobalGameData::SetSessionsCount(int count) {
    prefs().SetInt(SAVEDATA_SESSIONS_COUNTER, count);
    prefs().Save();
}

// --- reward ------------------------------------------------------------------------------------
RewardData GlobalGameData::CalculateRewardData() {
    auto& s = state();
    s.curRewardData = RewardData{};
    s.curRewardData.CoinsForStars = coinsFor(Cfg().StarsCoeff, s.mStarsScore);
    s.curRewardData.CoinsForTimer = coinsFor(Cfg().TimeCoeff, s.timer);
    return s.curRewardData;
}

RewardData GlobalGameData::CurRewardData() { return state().curRewardData; }

void GlobalGameData::GetReward(bool needDouble) {
    const RewardData& r = state().curRewardData;
    long double sum = static_cast<long double>(r.CoinsForStars) + r.CoinsForTimer;
    if (needDouble) sum *= FinishRewardMultiplierKoeff();
    IncreaseCoins(clampCoins(sum), needDouble ? "victory_x3" : "victory_standard");
}

int GlobalGameData::RewardCoinsForLevel() {
    const auto& s = state();
    return clampCoins(static_cast<long double>(coinsFor(Cfg().StarsCoeff, s.mStarsScore)) +
                      coinsFor(Cfg().TimeCoeff, s.timer));
}

int GlobalGameData::RewardCoinsForDoubleReward() {
    const RewardData& r = state().curRewardData;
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
    store(s.mLifeCount, clamped, s.OnLifeCountChangedEvent);
}

void GlobalGameData::IncreaseLifeCount() { IncreaseLifeCount(1); }
void GlobalGameData::IncreaseLifeCount(int add) { SetLifeCount(saturatingAdd(state().mLifeCount, add)); }
void GlobalGameData::DecreaseLifeCount() { SetLifeCount(state().mLifeCount - 1); }

void GlobalGameData::NextLifeDateUpdate(bool fromNowDate) {
    auto& s = state();
    const engine::DateTime from = fromNowDate ? utcNow() : s.mNextLifeDate;
    s.mNextLifeDate = from + engine::TimeSpan::FromSeconds(s.NextLifeAddSecsValue);
}

engine::DateTime GlobalGameData::NextLifeDate() { return state().mNextLifeDate; }
void GlobalGameData::SetNextLifeDate(engine::DateTime date) { state().mNextLifeDate = date; }
double GlobalGameData::NextLifeCountSecs() { return (state().mNextLifeDate - utcNow()).TotalSeconds(); }

// --- cohort ------------------------------------------------------------------------------------
CohortTypes GlobalGameData::CurrentCohortType() { return static_cast<CohortTypes>(state().mCurCohortType); }
int GlobalGameData::CurrentCohortNumber() { return state().mCurCohortType; }
const std::string& GlobalGameData::AvailableCohortGroupString() { return state().mAvailableCohortGroupsStr; }
const std::vector<std::pair<ParamGroupTypes, int>>& GlobalGameData::AvailableCohortGroups() {
    return state().mAvailableCohortGroups;
}

void GlobalGameData::SetCohort(int cohortType, ParamGroupTypes group) {
    state().mCurCohortType = cohortType;
    GameConfig::SetParamsGroupForCohort(group);
}

void GlobalGameData::checkAvailableCohortGroups() {
    auto& s = state();
    auto& map = s.mAvailableCohortGroups;
    map.clear();
    s.mAvailableCohortGroupsStr.clear();

    const std::string groups = prefs().GetString(SAVEDATA_COHORTMAIN_AVAILABLEGROUPS, "");
    const int selected = prefs().GetInt(SAVEDATA_COHORTMAIN_SELECTEDGROUP, -1);
    if (groups.empty()) return;

    auto setEntry = [&map](ParamGroupTypes group, int cohort) {
        auto it = std::find_if(map.begin(), map.end(), [group](const auto& e) { return e.first == group; });
        if (it != map.end()) {
            it->second = cohort;
        } else {
            map.emplace_back(group, cohort);
        }
    };
    std::string_view rest = groups;
    while (!rest.empty()) {
        const std::size_t cut = rest.find(';');
        const std::string_view piece = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (auto group = parseGroup(piece)) {
            setEntry(static_cast<ParamGroupTypes>(*group), static_cast<int>(CohortTypes::A));
        } else {
            engine::Log::Warning("[COHORT] ignoring stored group '{}'", piece);
        }
    }
    if (map.empty()) return;

    const int cohort = prefs().GetInt(SAVEDATA_COHORTMAIN_TYPE, -1);
    if (cohort >= 0) setEntry(static_cast<ParamGroupTypes>(selected), cohort);

    for (const auto& [group, type] : map) {
        if (!s.mAvailableCohortGroupsStr.empty()) s.mAvailableCohortGroupsStr += '/';
        s.mAvailableCohortGroupsStr += ParamGroupTypeName(static_cast<int>(group)) + ":" + CohortTypeName(type);
    }
}

void GlobalGameData::initCohort(bool versionChanged) {
    auto& s = state();
    checkAvailableCohortGroups();
    if (versionChanged) {
        engine::IPrefs& p = prefs();
        p.DeleteKey(SAVEDATA_COHORTMAIN_TYPE);
        p.DeleteKey(SAVEDATA_COHORTMAIN_AVAILABLEGROUPS);
        p.SetInt(SAVEDATA_COHORTMAIN_SELECTEDGROUP, 0);
        p.Save();
        for (const auto& [group, cohort] : s.mAvailableCohortGroups) {
            const std::string name = cohortEntryName(group, cohort);
            report([&](IGameDataAnalytics& a) { a.CohortGroupRemoved(name); });
            engine::Log::Info("[COHORT] Main removed; last name:{}", name);
        }
        s.mAvailableCohortGroups.clear();
        s.mAvailableCohortGroupsStr.clear();

        engine::Random& random = engine::World::Current().GetRandom();
        const GameConfig& cfg = Cfg();
        const int r = random.Range(1, 101);
        if (cfg.CohortAllTypes_UsersPercentage >= r) {
            p.SetInt(SAVEDATA_COHORTMAIN_TYPE, random.Range(0, cfg.CohortMainParamsCount));
            const std::vector<ParamGroupTypes> groups = cfg.GetAvailableParamGroups();
            const ParamGroupTypes selected = groups[static_cast<std::size_t>(random.Range(0, static_cast<int>(groups.size())))];
            p.SetInt(SAVEDATA_COHORTMAIN_SELECTEDGROUP, static_cast<int>(selected));
            p.SetString(SAVEDATA_COHORTMAIN_AVAILABLEGROUPS, joinGroups(groups));
            p.Save();
        } else if (cfg.CohortAllTypes_UsersPercentage >= 1) {
            p.SetString(SAVEDATA_COHORTMAIN_AVAILABLEGROUPS, joinGroups(cfg.GetAvailableParamGroups()));
            p.Save();
        }

        checkAvailableCohortGroups();
        for (const auto& [group, cohort] : s.mAvailableCohortGroups) {
            const std::string name = cohortEntryName(group, cohort);
            report([&](IGameDataAnalytics& a) { a.CohortGroupAdded(name); });
            engine::Log::Info("[COHORT] Main Added; new name:{}", name);
        }
    }
    SetCohort(prefs().GetInt(SAVEDATA_COHORTMAIN_TYPE, static_cast<int>(CohortTypes::A)),
              static_cast<ParamGroupTypes>(prefs().GetInt(SAVEDATA_COHORTMAIN_SELECTEDGROUP, 0)));
}

// --- start-up ----------------------------------------------------------------------------------
void GlobalGameData::Init(std::function<void()> completeCallback) {
    engine::TaskHost::Run(engine::World::Current(), "GlobalGameData::Init", initTask(std::move(completeCallback)));
}

bool GlobalGameData::IsInited() { return state().inited; }

engine::Task GlobalGameData::initTask(std::function<void()> completeCallback) {
    engine::World& world = engine::World::Current();
    engine::IPrefs& p = prefs();
    auto& s = state();
    const engine::DateTime now = utcNow();

    if (IsInstallSession()) {
        p.SetString(SAVEDATA_INSTALL_DATE, now.ToTicksString());
        p.Save();
    }

    const engine::DateTime lastDaySession = savedDate(SAVEDATA_LAST_DAY_SESSION, now - engine::TimeSpan::FromHours(25));
    if (now - lastDaySession >= engine::TimeSpan::FromHours(24)) {
        engine::Log::Info("DAY_1_SESSION");
        p.SetString(SAVEDATA_LAST_DAY_SESSION, now.ToTicksString());
        p.Save();
        report([](IGameDataAnalytics& a) { a.DayOneSession(); });
    }

    if (!p.HasKey(SAVEDATA_DAY1_RETENTION_SENDED)) {
        const engine::TimeSpan sinceInstall = now - savedDate(SAVEDATA_INSTALL_DATE, now - engine::TimeSpan::FromSeconds(10));
        if (sinceInstall >= engine::TimeSpan::FromHours(24) && sinceInstall < engine::TimeSpan::FromHours(48)) {
            p.SetInt(SAVEDATA_DAY1_RETENTION_SENDED, 1);
            p.Save();
            report([](IGameDataAnalytics& a) { a.DayOneRetention(); });
        }
    }

    s.cfg.reset();
    bool delivered = false;
    GameConfig::LoadCnfg([&delivered](std::shared_ptr<const GameConfig> config) {
        state().cfg = std::move(config);
        delivered = true;
    });
    if (!delivered) co_await engine::WaitUntil{[&delivered] { return delivered; }};

    s.s_PurchaseItemsConfig = &ConfigsLoader::GetPurchaseItemsConfig();
    const GameConfig& cfg = Cfg();
    engine::Log::Info("[GlobalGameData::Init] cfg loaded ver:{}", cfg.ConfigVersion);

    const std::string appVersion = world.Service<engine::IDevice>().AppVersion();
    const bool versionChanged = p.GetString(SAVEDATA_APP_VER, NO_APP_VERSION) != appVersion ||
                                p.GetInt(SAVEDATA_CONFIG_VER, 0) != cfg.ConfigVersion;
    if (versionChanged) {
        checkAmplitude();
        if (!IsInstallSession()) {
            // An update must not resume a level saved by the previous version.
            p.SetInt(SAVEDATA_GAME_STATE, static_cast<int>(GameStates::Other));
            p.Save();
        }
    }
    initCohort(versionChanged);
    p.SetString(SAVEDATA_APP_VER, appVersion);
    p.SetInt(SAVEDATA_CONFIG_VER, cfg.ConfigVersion);
    p.Save();

    const StartParams& start = cfg.ParamsOnStart;
    s.LifeCountMax = start.GetMaxLifeCount();
    s.NextLifeAddSecsValue = start.GetNextLifeSecs();
    s.bombSecs = start.GetbombSecs();
    s.tutorBombSecs = start.GettutorBombSecs();
    s.MissClickTimePenalty = start.GetmissClickPenalty();
    s.RewardTimeStandartMode = start.GetrewardTime_standartMode();
    s.RewardTimeBombMode = start.GetrewardTime_bombMode();
    s.RewardHintStandartMode = start.GetrewardHint_standartMode();
    s.RewardHintBombMode = start.GetrewardHint_bombMode();

    if (s.level == 1) {
        if (s.boosterHintCount == -1) SetBoosterHintCount(start.GethintCount());
        if (s.mLifeCount == -1) SetLifeCount(start.GetLifeCount());
        if (s.mCoinsCount == -1) SetCoinsCount(start.GetCoinsOnStart());
    }

    // The first pass may leave the row unresolved (the saved level equals the current one);
    // the second applies the saved level in progress onto the resolved row.
    getSavedData();
    s.levelDifficulty = LevelSettings::GetLevel(s.level);
    getSavedData();

    NextLifeChecker::Start();
    s.inited = true;
    if (completeCallback) completeCallback();
}

void GlobalGameData::checkAmplitude() {
    const GameConfig& cfg = Cfg();
    if (cfg.Amplitude_Clean != 1 && !IsInstallSession()) return;
    const int r = engine::World::Current().GetRandom().Range(1, 101);
    const bool allowed = cfg.Amplitude_UsersPercentage >= r;
    state().mCanSendAmplitude = allowed ? 1 : 0;
    prefs().SetInt(SAVEDATA_CAN_SEND_AMPLITUDE, allowed ? 1 : 0);
    prefs().Save();
}

void GlobalGameData::getSavedData() {
    engine::IPrefs& p = prefs();
    auto& s = state();
    if (!p.HasKey(SAVEDATA_GAME_STATE)) return;
    s.CurrentGameState = static_cast<GameStates>(p.GetInt(SAVEDATA_GAME_STATE));
    // Level 0 has no row and a start on it could never begin; no level below 1 is played.
    SetLevel(std::max(p.GetInt(SAVEDATA_LEVEL, 0), 1));
    const StartParams& start = Cfg().ParamsOnStart;
    SetLifeCount(p.GetInt(SAVEDATA_LIFE_COUNTER, start.GetLifeCount()));
    SetCoinsCount(p.GetInt(SAVEDATA_COINS_COUNTER, start.GetCoinsOnStart()));
    SetBoosterHintCount(p.GetInt(SAVEDATA_BOOSTER_HINT, 0));
    if (s.CurrentGameState != GameStates::InGame) return;

    SetStarsScore(p.GetInt(SAVEDATA_STARS, 0));
    SetTimer(p.GetInt(SAVEDATA_TIMER, 0));
    if (!s.levelDifficulty) return;
    const std::string scene = p.GetString(SAVEDATA_CURGAME_SCENENAME, "");
    const std::string mode = p.GetString(SAVEDATA_CURGAME_MODE, "");
    const int diff = p.GetInt(SAVEDATA_CURGAME_DIFF, 1);
    const int layout = p.GetInt(SAVEDATA_CURGAME_LAYOUT, 0);
    if (scene.empty() || mode.empty()) return;
    // Every variant takes the saved value, so the resumed level is the saved one whatever the
    // cohort, and a generated row keeps its draws.
    LevelDiff& row = *s.levelDifficulty;
    row.scene = {scene, scene, scene};
    row.mode = {mode, mode, mode};
    row.diff = {diff, diff, diff};
    row.layout = {layout, layout, layout};
}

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

bool GlobalGameData::IsInstallSession() {
    return prefs().GetString(SAVEDATA_APP_VER, NO_APP_VERSION) == NO_APP_VERSION;
}

int GlobalGameData::ColdStartLevelNumber() {
    engine::IPrefs& p = prefs();
    int level = p.GetInt(SAVEDATA_COLDSTART_LEVEL_NUMBER, -1);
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
    for (std::string_view key : {SAVEDATA_STARS, SAVEDATA_TIMER, SAVEDATA_CURGAME_SCENENAME, SAVEDATA_CURGAME_MODE,
                                 SAVEDATA_CURGAME_DIFF, SAVEDATA_CURGAME_LAYOUT, SAVEDATA_BOOSTER_HINT}) {
        p.DeleteKey(key);
    }
    p.Save();
}

}  // namespace vellmoor
