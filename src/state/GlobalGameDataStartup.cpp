/*
 * Brings the game state up at launch and assigns the A/B cohort. Init starts initTask, which waits
 * for the configuration, compares the stored versions with the running ones, settles the cohort,
 * fills the start stock, restores the saved progress and then reports. The order matters: the new
 * versions are stored only after the steps that depend on the old ones, and the saved values come
 * after the start values so that they win. The cohort is stored as a type, a selected group and a
 * list of groups, from which checkAvailableCohortGroups rebuilds the list in memory.
 */
#include "src/state/GlobalGameData.h"

#include "src/state/GlobalGameDataStatics.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/task/TaskHost.h"
#include "src/shop/ConfigsLoader.h"
#include "src/state/LevelSettings.h"
#include "src/state/NextLifeChecker.h"

#include <fmt/format.h>

#include <charconv>

namespace vellmoor::state {

namespace {


std::string cohortEntryName(ParamGroupTypes group, int cohort) {
    return fmt::format("{0}:{1}", ParamGroupTypeName(static_cast<int>(group)), CohortTypeName(cohort));
}

// Writes the format that checkAvailableCohortGroups splits again: groups 1 and 3 become "1;3". No
// groups give an empty string, which reads back as no test.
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
    // from_chars stops at the first character that is not a digit, so the pointer check is what
    // rejects "3x". An empty piece fails through ec, and "-1" or "300" parse but fall outside the
    // range.
    if (ec != std::errc() || ptr != piece.data() + piece.size() || value < 0 || value > 255) return std::nullopt;
    return value;
}

}  // namespace

// --- cohort ------------------------------------------------------------------------------------
CohortTypes GlobalGameData::CurrentCohortType() { return static_cast<CohortTypes>(state().mCurCohortType); }
int GlobalGameData::CurrentCohortNumber() { return state().mCurCohortType; }
const std::string& GlobalGameData::AvailableCohortGroupString() { return state().mAvailableCohortGroupsStr; }
const std::vector<std::pair<ParamGroupTypes, int>>& GlobalGameData::AvailableCohortGroups() {
    return state().mAvailableCohortGroups;
}

// The type is kept in the state while the group goes to GameConfig, so a change of cohort has to
// pass through here to keep the two in step.
void GlobalGameData::SetCohort(int cohortType, ParamGroupTypes group) {
    state().mCurCohortType = cohortType;
    GameConfig::SetParamsGroupForCohort(group);
}

// Rebuilds the list and its reporting string from the preferences alone, drawing and storing
// nothing. Each listed group starts in cohort A, then the stored type replaces the entry of the
// selected group. With the list "0;2", selected group 2 and type 1, the result is group 0 in A and
// group 2 in cohort 1.
void GlobalGameData::checkAvailableCohortGroups() {
    auto& s = state();
    auto& map = s.mAvailableCohortGroups;
    map.clear();
    s.mAvailableCohortGroupsStr.clear();

    const std::string groups = prefs().GetString(SAVEDATA_COHORTMAIN_AVAILABLEGROUPS, "");
    const int selected = prefs().GetInt(SAVEDATA_COHORTMAIN_SELECTEDGROUP, -1);
    if (groups.empty()) return;

    // Replacing an existing entry keeps one entry per group even if the stored list repeats a
    // number, and the order stays that of first appearance.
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
        // Without a separator left, substr takes the whole rest and the loop ends. A trailing ';'
        // adds no piece, while "0;;2" yields an empty one that is logged and skipped.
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
    // No stored type means the player was not drawn into a variant, so all listed groups stay in
    // A.
    if (cohort >= 0) setEntry(static_cast<ParamGroupTypes>(selected), cohort);

    for (const auto& [group, type] : map) {
        if (!s.mAvailableCohortGroupsStr.empty()) s.mAvailableCohortGroupsStr += '/';
        s.mAvailableCohortGroupsStr += ParamGroupTypeName(static_cast<int>(group)) + ":" + CohortTypeName(type);
    }
}

void GlobalGameData::initCohort(bool versionChanged) {
    auto& s = state();
    // Has to run before the keys are deleted, because the removal reports below are built from the
    // entries it loads.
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
        // The upper bound is excluded, as the index draw below also relies on, so r is 1 to 100. A
        // share of 30 takes in r from 1 to 30, and a share of 0 takes in nobody.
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

        // Reads the new assignment back from the store, so what is reported is what later starts
        // will load.
        checkAvailableCohortGroups();
        for (const auto& [group, cohort] : s.mAvailableCohortGroups) {
            const std::string name = cohortEntryName(group, cohort);
            report([&](IGameDataAnalytics& a) { a.CohortGroupAdded(name); });
            engine::Log::Info("[COHORT] Main Added; new name:{}", name);
        }
    }
    // Runs on every start, whether or not a new draw was made; without a stored type the player is
    // in A with group 0.
    SetCohort(prefs().GetInt(SAVEDATA_COHORTMAIN_TYPE, static_cast<int>(CohortTypes::A)),
              static_cast<ParamGroupTypes>(prefs().GetInt(SAVEDATA_COHORTMAIN_SELECTEDGROUP, 0)));
}

// --- start-up ----------------------------------------------------------------------------------
engine::Completion<> GlobalGameData::Init() {
    engine::Completer<> done;
    // Taken before the completer is moved into the task, which may already have finished when Run
    // returns.
    engine::Completion<> inited = done.GetCompletion();
    engine::TaskHost::Run(engine::World::Current(), "GlobalGameData::Init",
                          initTask(std::move(done)));
    return inited;
}

bool GlobalGameData::IsInited() { return state().inited; }

engine::Task GlobalGameData::initTask(engine::Completer<> done) {
    engine::World& world = engine::World::Current();
    engine::IPrefs& p = prefs();
    auto& s = state();
    const engine::DateTime now = utcNow();

    // The version is stored much later, so if a first run ends before that, the next start still
    // counts as the install and stamps the date again.
    if (IsInstallSession()) {
        p.SetString(SAVEDATA_INSTALL_DATE, now.ToTicksString());
        p.Save();
    }

    // The fallback of 25 hours ago makes a first start count. The measure is 24 hours since the
    // last counted session, not the calendar day: after one at 10:00, a start at 09:00 the next
    // day does not count.
    const engine::DateTime lastDaySession = savedDate(SAVEDATA_LAST_DAY_SESSION, now - engine::TimeSpan::FromHours(25));
    if (now - lastDaySession >= engine::TimeSpan::FromHours(24)) {
        engine::Log::Info("DAY_1_SESSION");
        p.SetString(SAVEDATA_LAST_DAY_SESSION, now.ToTicksString());
        p.Save();
        report([](IGameDataAnalytics& a) { a.DayOneSession(); });
    }

    if (!p.HasKey(SAVEDATA_DAY1_RETENTION_SENDED)) {
        // The fallback of 10 seconds keeps a missing install date out of the window. A start 30
        // hours after install reports once and sets the key; a first return after 50 hours does
        // not report.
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
    // The wait is skipped when LoadCnfg called back at once, which lets Init finish within its own
    // call. The flag lives in the coroutine frame, so the callback can still set it while the task
    // is suspended.
    if (!delivered) co_await engine::WaitUntil{[&delivered] { return delivered; }};

    s.s_PurchaseItemsConfig = &shop::ConfigsLoader::GetPurchaseItemsConfig();
    const GameConfig& cfg = Cfg();
    engine::Log::Info("[GlobalGameData::Init] cfg loaded ver:{}", cfg.ConfigVersion);

    const std::string appVersion = world.Service<engine::IDevice>().AppVersion();
    // On an install the stored version is the "0.0" default, so a first run normally counts as a
    // change and gets its cohort and analytics draws.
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
    // Stored only now because checkAmplitude and the check above call IsInstallSession, which
    // needs the old value.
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

    // -1 marks a count not yet known, so only those are filled. Saved values replace them in
    // getSavedData.
    if (s.level == 1) {
        if (s.boosterHintCount == -1) SetBoosterHintCount(start.GethintCount());
        if (s.mLifeCount == -1) SetLifeCount(start.GetLifeCount());
        if (s.mCoinsCount == -1) SetCoinsCount(start.GetCoinsOnStart());
    }

    // The first pass may leave the row unresolved (the saved level equals the current one);
    // the second applies the saved level in progress onto the resolved row.
    getSavedData();
    // Also gives a first run its row, since getSavedData returns at once when no state was saved.
    s.levelDifficulty = LevelSettings::GetLevel(s.level);
    getSavedData();

    NextLifeChecker::Start();
    // Set before the report, so whoever waits on the completion finds IsInited true.
    s.inited = true;
    done.Report();
}

void GlobalGameData::checkAmplitude() {
    const GameConfig& cfg = Cfg();
    // An update keeps the earlier draw unless the configuration asks for a new one with
    // Amplitude_Clean 1; an install always draws.
    if (cfg.Amplitude_Clean != 1 && !IsInstallSession()) return;
    const int r = engine::World::Current().GetRandom().Range(1, 101);
    const bool allowed = cfg.Amplitude_UsersPercentage >= r;
    // The cached value is set along with the stored one, so CanSendToAmplitude does not go on
    // answering with an older draw.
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

    // Has to follow SetLevel, which resets the stars when the level changes.
    SetStarsScore(p.GetInt(SAVEDATA_STARS, 0));
    SetTimer(p.GetInt(SAVEDATA_TIMER, 0));
    if (!s.levelDifficulty) return;
    const std::string scene = p.GetString(SAVEDATA_CURGAME_SCENENAME, "");
    const std::string mode = p.GetString(SAVEDATA_CURGAME_MODE, "");
    const int diff = p.GetInt(SAVEDATA_CURGAME_DIFF, 1);
    const int layout = p.GetInt(SAVEDATA_CURGAME_LAYOUT, 0);
    // Without both a scene and a mode the saved level is incomplete, and the row keeps its own
    // values instead of a mixture.
    if (scene.empty() || mode.empty()) return;
    // Every variant takes the saved value, so the resumed level is the saved one whatever the
    // cohort, and a generated row keeps its draws.
    LevelDiff& row = *s.levelDifficulty;
    row.scene = {scene, scene, scene};
    row.mode = {mode, mode, mode};
    row.diff = {diff, diff, diff};
    row.layout = {layout, layout, layout};
}


}  // namespace vellmoor::state
