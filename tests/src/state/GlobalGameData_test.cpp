/*
 * Checks the static game state: its setters and their events, the reward arithmetic, the lives
 * countdown, and what is saved and restored between launches. State and events are static, so each
 * test builds its own StateTestWorld first. Some tests set values directly without Init and thus
 * see the state with no configuration loaded. The launch tests follow a cycle: Init, play or edit
 * the prefs, advance the clock, relaunch, Init again. Whatever has to survive that cycle goes
 * through the prefs, and that is where these tests look for it.
 */
#include "src/state/GlobalGameData.h"

#include "src/state/LevelSettings.h"
#include "tests/src/support/RecordingProvider.h"
#include "tests/src/support/StateTestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vellmoor::state {
namespace {

using G = GlobalGameData;
using engine::TimeSpan;

/// Records the values an int event fired with.
struct Fired {
    std::vector<int> Values;
    // The callback captures this, so the object has to stay where it was built for as long as the
    // event may fire.
    explicit Fired(engine::Event<int>& event) { event.Add(this, this, [this](int v) { Values.push_back(v); }); }
};

// Reduces the store to its key names, so a test can compare what was written without fixing the
// values.
std::set<std::string> keys(const engine::MemoryPrefs& prefs) {
    std::set<std::string> out;
    for (const auto& [key, value] : prefs.Entries()) out.insert(key);
    return out;
}

// The change is judged after clamping. Of 5, 5, -3, -1, 2 the second 5 is no change, -3 becomes 0
// and fires, -1 also becomes 0 and stays silent, and 2 fires. A comparison of the raw values would
// report 0 twice.
TEST(GlobalGameData, SettersFireOnlyOnAChangeAndClampCoinsAndTimer) {
    test::StateTestWorld w;
    Fired coins(G::OnCoinsCountChangedEvent()), timer(G::OnTimerUpdateEvent()), hints(G::OnBoosterHintCountChangedEvent()),
        stars(G::OnStarsScoreChangedEvent());

    for (int v : {5, 5, -3, -1, 2}) G::SetCoinsCount(v);
    EXPECT_EQ(coins.Values, (std::vector<int>{5, 0, 2}));
    for (int v : {30, 30, -4, 0}) G::SetTimer(v);
    EXPECT_EQ(timer.Values, (std::vector<int>{30, 0}));

    G::SetBoosterHintCount(-2);  // hints and stars are not clamped
    G::SetBoosterHintCount(0);
    G::DecreaseBoosterHint();  // refuses below 0
    G::IncreaseBoosterHint();
    G::IncreaseBoosterHint(3);
    G::DecreaseBoosterHint();
    // The refused decrease at 0 leaves no entry, so 0 is followed directly by 1 from the first
    // increase, then 4 after adding three and 3 after the decrease.
    EXPECT_EQ(hints.Values, (std::vector<int>{-2, 0, 1, 4, 3}));
    G::StarsScoreIncrease(-7);
    G::StarsScoreReset();
    G::StarsScoreReset();
    EXPECT_EQ(stars.Values, (std::vector<int>{-7, 0}));
}

TEST(GlobalGameData, LevelResolvesItsRowAndResetsStarsSilently) {
    test::StateTestWorld w;
    Fired level(G::OnLevelChangedEvent()), stars(G::OnStarsScoreChangedEvent());
    G::SetStarsScore(12);
    // The row is looked up only when the level changes. Setting the level it already has leaves
    // the stars alone and LevelDifficulty empty.
    G::SetLevel(1);  // the current value: nothing happens
    EXPECT_EQ(G::StarsScore(), 12);
    EXPECT_FALSE(G::LevelDifficulty());
    G::LevelIncrease();
    EXPECT_EQ(G::Level(), 2);
    ASSERT_TRUE(G::LevelDifficulty());
    EXPECT_EQ(G::LevelDifficulty()->lvl, 2);
    EXPECT_EQ(G::StarsScore(), 0);
    EXPECT_EQ(level.Values, std::vector<int>{2});
    // Only the 12 was announced. Code that shows the stars cannot rely on this event for the reset
    // to 0 and has to follow the level event.
    EXPECT_EQ(stars.Values, std::vector<int>{12});
}

// Unlike the counters, these setters do not compare with the old value: the three writes give
// three events and three saves, though the second changes nothing. Reading a default does not
// store it, so the sounds key stays absent.
TEST(GlobalGameData, SettingsReadTheirDefaultsAndFireOnEveryWrite) {
    test::StateTestWorld w;
    int fired = 0;
    G::OnSettingsChangedEvent().Add(&fired, &fired, [&fired] { ++fired; });
    EXPECT_FALSE(G::MusicEnabled());
    EXPECT_FALSE(G::SoundsEnabled());
    EXPECT_TRUE(G::VibroEnabled());
    G::SetVibroEnabled(true);
    G::SetVibroEnabled(true);
    G::SetMusicEnabled(true);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(G::MusicEnabled());
    EXPECT_EQ(w.Prefs().GetInt(G::SAVEDATA_VIBRO_ON, -1), 1);
    EXPECT_EQ(w.Prefs().GetInt(G::SAVEDATA_MUSIC_ON, -1), 1);
    EXPECT_FALSE(w.Prefs().HasKey(G::SAVEDATA_SOUNDS_ON));
    EXPECT_EQ(w.Prefs().SaveCount(), 3);
}

TEST(GlobalGameData, RewardIsRoundedInSinglePrecisionHalfToEven) {
    struct Case {
        int Stars, Timer;
        float StarsCoeff, TimeCoeff;
        RewardData Expected;
    };
    // Halves go to the even neighbour: 5 × 0.5 is 2.5 and gives 2, while 7 × 0.5 and 9 × 0.5, that
    // is 3.5 and 4.5, both give 4. In the last case 0.1f is slightly above a tenth, so a product
    // in double precision would lie just over 2.5 and round to 3.
    const Case cases[] = {
        {37, 52, 1.0f, 1.0f, {37, 52}}, {10, 0, 1.5f, 1.0f, {15, 0}}, {5, 0, 0.5f, 1.0f, {2, 0}},
        {7, 9, 0.5f, 0.5f, {4, 4}},     {25, 0, 0.1f, 1.0f, {2, 0}},  // 0.1f × 25 is 2.5 in single precision
    };
    for (const Case& c : cases) {
        test::StateTestWorld w;
        auto config = std::make_shared<GameConfig>();
        config->StarsCoeff = c.StarsCoeff;
        config->TimeCoeff = c.TimeCoeff;
        G::SetCfg(config);
        G::SetStarsScore(c.Stars);
        G::SetTimer(c.Timer);
        EXPECT_EQ(G::RewardCoinsForLevel(), c.Expected.CoinsForStars + c.Expected.CoinsForTimer);
        EXPECT_EQ(G::CurRewardData(), RewardData{});  // not stored by the level figure
        EXPECT_EQ(G::CalculateRewardData(), c.Expected) << c.Stars << " × " << c.StarsCoeff;
        EXPECT_EQ(G::CurRewardData(), c.Expected);
    }
}

// Ten stars and five seconds make a reward of 15. The multiplied payment is 45 and the plain one
// 15, hence the 60 coins. The multiplier also appears in the reported source, as victory_x3.
TEST(GlobalGameData, GetRewardPaysPlainOrMultipliedAndReportsTheSource) {
    test::StateTestWorld w;
    w.CaptureEvents();
    auto config = std::make_shared<GameConfig>();
    config->FinishRewardMultiplierKoeff = 3;
    G::SetCfg(config);
    G::SetCoinsCount(0);
    G::SetStarsScore(10);
    G::SetTimer(5);
    G::CalculateRewardData();
    EXPECT_EQ(G::RewardCoinsForDoubleReward(), 45);
    G::GetReward(true);
    G::GetReward(false);
    EXPECT_EQ(G::CoinsCount(), 60);
    EXPECT_TRUE(G::DecreaseCoins(60, "shop"));
    // A price above the balance is refused whole: the coins stay at 0 and no second shop event is
    // reported.
    EXPECT_FALSE(G::DecreaseCoins(1, "shop"));
    EXPECT_EQ(G::CoinsCount(), 0);
    w.Step(2);
    EXPECT_EQ(w.EventTexts("item_name"),
              (std::vector<std::string>{"game_increase_currency:victory_x3", "game_increase_currency:victory_standard",
                                        "game_decrease_currency:shop"}));
}

TEST(GlobalGameData, CoinFiguresHoldAtTheIntRangeInsteadOfWrapping) {
    // A delivered configuration or a tampered save can push the figures past the int range.
    constexpr int MAX = std::numeric_limits<int>::max();
    test::StateTestWorld w;
    auto config = std::make_shared<GameConfig>();
    // 37 × 1e10 lies far beyond the int range, and converting such a float to int is undefined in
    // C++, so the limit has to be applied before the conversion.
    config->StarsCoeff = 1e10f;
    config->FinishRewardMultiplierKoeff = 3;
    G::SetCfg(config);
    G::SetStarsScore(37);
    G::SetTimer(0);
    EXPECT_EQ(G::RewardCoinsForLevel(), MAX);
    EXPECT_EQ(G::CalculateRewardData().CoinsForStars, MAX);
    EXPECT_EQ(G::RewardCoinsForDoubleReward(), MAX);
    // Only 10 coins fit below the maximum, so both the payment that follows and the later one of
    // 89 have to stop there. A plain int addition would overflow.
    G::SetCoinsCount(MAX - 10);
    G::GetReward(true);
    EXPECT_EQ(G::CoinsCount(), MAX);
    G::SetCoinsCount(MAX - 10);
    G::IncreaseCoins(89, "victory_standard");
    EXPECT_EQ(G::CoinsCount(), MAX);
}

TEST(GlobalGameData, StockCountsHoldAtTheIntMaximum) {
    constexpr int MAX = std::numeric_limits<int>::max();
    test::StateTestWorld w;
    G::SetBoosterHintCount(MAX - 1);
    G::IncreaseBoosterHint(3);
    EXPECT_EQ(G::BoosterHintCount(), MAX);
    // The cap of 5 does not limit the lives added here; only the int range does.
    G::SetLifeCountMax(5);
    G::SetLifeCount(MAX - 1);
    G::IncreaseLifeCount(2);
    EXPECT_EQ(G::LifeCount(), MAX);
}

// A row time of -1 means that the time comes from the configuration by mode, as on level 1 with
// 120. Level 4 brings its own 75, which wins. The fuse is 45 seconds on the tutorial row and 30 on
// the others tried here.
TEST(GlobalGameData, LevelTimeAndBombFuseFollowTheRow) {
    test::StateTestWorld w;
    w.Init();
    EXPECT_EQ(G::LevelTime(), 120);  // level 1: time -1, standart time of the configuration
    G::SetLevel(2);                  // bomb tutorial row
    EXPECT_EQ(G::LevelTime(), 90);
    EXPECT_EQ(G::BombSecs(), 45);
    G::SetLevel(4);  // its own time
    EXPECT_EQ(G::LevelTime(), 75);
    EXPECT_EQ(G::BombSecs(), 30);
    G::SetLevel(120);  // no row: answered as a standard level, never dereferenced
    EXPECT_FALSE(G::LevelDifficulty());
    EXPECT_EQ(G::LevelTime(), 120);
    EXPECT_EQ(G::BombSecs(), 30);
    EXPECT_FALSE(G::IsInfiniteTimeMode());
    EXPECT_TRUE(G::CanShowBanner());
    G::SetLevel(3);
    // Banners start at the configured level itself, so level 3 is still below the limit of 4,
    // while level 120 above is past it.
    EXPECT_FALSE(G::CanShowBanner());  // BannerAdsShowAtLevel 4
}

// Init is left out on purpose here: these getters can be asked before a configuration exists and
// must answer without one.
TEST(GlobalGameData, FallbacksWhileNoConfigurationIsLoaded) {
    test::StateTestWorld w;
    EXPECT_FALSE(G::HasCfg());
    EXPECT_TRUE(G::ComboScaleShow());
    EXPECT_EQ(G::GameConfigVersion(), 0);
    EXPECT_EQ(G::AdsShowInterval_Interstitial(), 90);
}

// Keeps one world across several launches and collects the milestones reported in it. A test calls
// init for the first launch, then relaunchAfter and init for each further one; the prefs carry
// over, while the milestone list starts anew each time.
class InitTest : public ::testing::Test {
protected:
    void SetUp() override { install(); }
    void install() { test::RecordingProvider::Install(w.World(), milestones); }
    /// Runs Init and the frames that deliver the milestones it raised.
    void init() {
        w.Init();
        w.Step(2);
    }
    // The clock moves first, so the next launch already sees the later time. The list is cleared
    // and the provider installed again after the relaunch, which leaves only the milestones of the
    // new launch in it.
    void relaunchAfter(TimeSpan away) {
        w.Clock().Advance(away);
        w.Relaunch();
        milestones.clear();
        install();
    }
    // Leaves out the Init entries, so the tests can compare the session and retention milestones
    // alone.
    std::vector<std::string> reported() const {
        std::vector<std::string> out;
        for (const std::string& m : milestones) {
            if (m != "Init") out.push_back(m);
        }
        return out;
    }

    test::StateTestWorld w;
    std::vector<std::string> milestones;
};

TEST_F(InitTest, FirstStartTakesTheStartStockAndReportsTheDailySessionOnly) {
    const engine::DateTime start = w.Clock().UtcNow();
    init();
    EXPECT_TRUE(G::IsInited());
    EXPECT_EQ(G::Level(), 1);
    EXPECT_EQ(G::BoosterHintCount(), 2);
    EXPECT_EQ(G::LifeCount(), 3);
    EXPECT_EQ(G::CoinsCount(), 150);
    EXPECT_EQ(G::LifeCountMax(), 3);
    EXPECT_EQ(G::NextLifeAddSecsValue(), 60);
    EXPECT_EQ(G::MissClickTimePenalty(), 5);
    EXPECT_EQ(G::CurrentGameState(), GameStates::Other);
    ASSERT_TRUE(G::LevelDifficulty());
    EXPECT_EQ(G::LevelDifficulty()->lvl, 1);
    ASSERT_TRUE(G::PurchaseItemsCfg());
    EXPECT_EQ(G::PurchaseItemsCfg()->GetLocalItems().size(), 3u);
    EXPECT_EQ(reported(), std::vector<std::string>{"DAY1_SESSION"});
    auto& p = w.Prefs();
    // Both dates are stored as tick strings of the launch time. The later tests on daily sessions
    // and retention measure from them.
    EXPECT_EQ(p.GetString(G::SAVEDATA_INSTALL_DATE), start.ToTicksString());
    EXPECT_EQ(p.GetString(G::SAVEDATA_LAST_DAY_SESSION), start.ToTicksString());
    EXPECT_FALSE(p.HasKey(G::SAVEDATA_DAY1_RETENTION_SENDED));
    EXPECT_EQ(p.GetString(G::SAVEDATA_APP_VER), "1.0.0");
    EXPECT_EQ(p.GetInt(G::SAVEDATA_CONFIG_VER), 3);
    EXPECT_FALSE(p.HasKey(G::SAVEDATA_GAME_STATE));  // nothing to resume, nothing discarded
    EXPECT_FALSE(G::IsInstallSession());
}

// Two clocks run side by side: a session report is due once the last one is a day old, while
// retention counts from the install date and falls into the second day only.
TEST_F(InitTest, DailySessionAtMostOncePerDayAndRetentionOnceOnTheSecondDay) {
    init();
    // Each number is the time since the previous start, and the notes beside them give the sum
    // since install. At 49 h the last report, made at 25 h, is a day old again, but retention has
    // been sent and stays out.
    const std::pair<double, std::vector<std::string>> starts[] = {
        {3, {}},                                   // 3 h after install
        {22, {"DAY1_SESSION", "DAY1_RETENTION"}},  // 25 h
        {2, {}},                                   // 27 h: the last session report is 2 h old
        {22, {"DAY1_SESSION"}},                    // 49 h
    };
    for (const auto& [hours, expected] : starts) {
        relaunchAfter(TimeSpan::FromHours(hours));
        init();
        EXPECT_EQ(reported(), expected) << hours;
    }
    EXPECT_EQ(w.Prefs().GetInt(G::SAVEDATA_DAY1_RETENTION_SENDED), 1);
}

// The second day ends at 48 hours: a player who first returns then is too late for retention, and
// the key that marks it as sent is not written either.
TEST_F(InitTest, RetentionIsNeverReportedFromTheThirdDayOn) {
    init();
    relaunchAfter(TimeSpan::FromHours(48));
    init();
    EXPECT_EQ(reported(), std::vector<std::string>{"DAY1_SESSION"});
    EXPECT_FALSE(w.Prefs().HasKey(G::SAVEDATA_DAY1_RETENTION_SENDED));
}

/// Saves a level in progress on level 5 the way a focus loss during play does.
void saveLevelInProgress(test::StateTestWorld& w) {
    // The level has to come first, because changing it sets the stars back to 0 and would wipe out
    // the 14.
    G::SetLevel(5);
    G::SetCurrentGameState(GameStates::InGame);
    G::SetStarsScore(14);
    G::SetTimer(33);
    // SaveData adds the stars, the timer and the row values only during play, so the InGame state
    // set above is needed for a level that can be resumed.
    G::SaveData();
    w.Step();
}

TEST_F(InitTest, ResumesALevelInProgressOntoItsRow) {
    init();
    saveLevelInProgress(w);
    // The saved scene and layout are made to differ from the table, so the checks below can tell a
    // restored row from one that was merely looked up again.
    w.Prefs().SetString(G::SAVEDATA_CURGAME_SCENENAME, "saved_scene");
    w.Prefs().SetInt(G::SAVEDATA_CURGAME_LAYOUT, 7);
    relaunchAfter(TimeSpan::FromMinutes(5));
    init();
    EXPECT_EQ(G::CurrentGameState(), GameStates::InGame);
    EXPECT_EQ(G::Level(), 5);
    EXPECT_EQ(G::StarsScore(), 14);
    EXPECT_EQ(G::Timer(), 33);
    const LevelDiffPtr row = G::LevelDifficulty();
    ASSERT_TRUE(row);
    // The saved values fill all three variants, so the resumed level shows the same scene
    // whichever cohort the player is in.
    EXPECT_EQ(row->scene.A, "saved_scene");
    EXPECT_EQ(row->scene.B, "saved_scene");
    EXPECT_EQ(row->scene.C, "saved_scene");
    EXPECT_EQ(row->layout.C, 7);
    EXPECT_EQ(row->GetModeString(), "bomb");
    EXPECT_EQ(row->diff.B, 3);
}

TEST_F(InitTest, ResumeWithoutASceneNameKeepsTheTableRow) {
    init();
    saveLevelInProgress(w);
    w.Prefs().SetString(G::SAVEDATA_CURGAME_SCENENAME, "");
    relaunchAfter(TimeSpan::FromMinutes(5));
    init();
    // Stars and timer are resumed all the same; only the row is taken from the table, where level
    // 5 has scene_2.
    EXPECT_EQ(G::StarsScore(), 14);
    EXPECT_EQ(G::Timer(), 33);
    EXPECT_EQ(G::LevelDifficulty()->scene.A, "scene_2");
    EXPECT_EQ(G::LevelDifficulty()->scene.B, "");
}

// Either kind of update is enough to drop the level in progress, since its saved row may no longer
// match the new tables. The level number survives: the player is still on 5, but with no stars and
// in state Other.
TEST(GlobalGameDataInit, AnUpdateDiscardsTheLevelInProgress) {
    struct Update {
        const char* Name;
        std::function<void(test::StateTestWorld&)> Apply;
    };
    const Update updates[] = {
        {"application", [](test::StateTestWorld& tw) { tw.Device().Version = "1.1.0"; }},
        {"configuration",
         [](test::StateTestWorld& tw) {
             // The shipped configuration has version 3, so a cached one with version 4 counts as a
             // change although the application stays the same.
             tw.Prefs().SetString(GameConfig::SAVEDATA_FIREBASE_GAMECONFIG, R"({"ConfigVersion": 4})");
         }},
    };
    for (const Update& update : updates) {
        test::StateTestWorld w;
        w.Init();
        saveLevelInProgress(w);
        w.Clock().Advance(TimeSpan::FromMinutes(5));
        update.Apply(w);
        w.Relaunch();
        w.Init();
        EXPECT_EQ(w.Prefs().GetInt(G::SAVEDATA_GAME_STATE), static_cast<int>(GameStates::Other)) << update.Name;
        EXPECT_EQ(G::CurrentGameState(), GameStates::Other) << update.Name;
        EXPECT_EQ(G::Level(), 5) << update.Name;
        EXPECT_EQ(G::StarsScore(), 0) << update.Name;
        EXPECT_EQ(G::LevelDifficulty()->scene.B, "") << update.Name;
    }
}

// Three key sets build on one another: the stock, then the state and level, then what a level in
// play needs to be resumed. Comparing whole sets also catches a key written in the wrong state,
// which a check of single keys would miss.
TEST_F(InitTest, SaveDataWritesExactlyTheKeysOfItsState) {
    init();
    using K = std::set<std::string>;
    const K stock{std::string(G::SAVEDATA_BOOSTER_HINT), std::string(G::SAVEDATA_LIFE_COUNTER),
                  std::string(G::SAVEDATA_COINS_COUNTER), std::string(G::SAVEDATA_LIFE_COUNTER_NEXT_DATE)};
    K progress = stock;
    progress.insert({std::string(G::SAVEDATA_GAME_STATE), std::string(G::SAVEDATA_LEVEL)});
    K inGame = progress;
    inGame.insert({std::string(G::SAVEDATA_STARS), std::string(G::SAVEDATA_TIMER),
                   std::string(G::SAVEDATA_CURGAME_SCENENAME), std::string(G::SAVEDATA_CURGAME_MODE),
                   std::string(G::SAVEDATA_CURGAME_DIFF), std::string(G::SAVEDATA_CURGAME_LAYOUT)});

    auto& p = w.Prefs();
    // Empties the store between the change of state and the save, so the returned keys come from
    // that one save function. Each call must flush the prefs once however many keys it writes, and
    // not at all if it writes none.
    const auto written = [&p](GameStates state, void (*save)()) {
        G::SetCurrentGameState(state);
        p.DeleteAll();
        const int saves = p.SaveCount();
        save();
        EXPECT_EQ(p.SaveCount(), saves + (p.Entries().empty() ? 0 : 1));
        return keys(p);
    };
    EXPECT_EQ(written(GameStates::Other, G::SaveImportant), stock);
    EXPECT_EQ(written(GameStates::Other, G::SaveData), progress);
    EXPECT_EQ(written(GameStates::InGame, G::SaveData), inGame);
    EXPECT_EQ(written(GameStates::InGame, G::SaveDataFinishScreen), inGame);

    G::SetLevel(2);
    G::SetStarsScore(9);
    G::SetTimer(40);
    // A fixed tick count makes the stored date predictable: it is expected below as the string
    // 123456789.
    G::SetNextLifeDate(engine::DateTime(123456789));
    written(GameStates::InGame, G::SaveData);
    // The comparator std::less<> is part of the map type and has to match that of Entries, or the
    // two could not be compared. The state value 0 is InGame.
    const std::map<std::string, engine::PrefValue, std::less<>> expected{
        {std::string(G::SAVEDATA_GAME_STATE), 0},        {std::string(G::SAVEDATA_LEVEL), 2},
        {std::string(G::SAVEDATA_BOOSTER_HINT), 2},      {std::string(G::SAVEDATA_LIFE_COUNTER), 3},
        {std::string(G::SAVEDATA_COINS_COUNTER), 150},   {std::string(G::SAVEDATA_LIFE_COUNTER_NEXT_DATE), "123456789"},
        {std::string(G::SAVEDATA_STARS), 9},             {std::string(G::SAVEDATA_TIMER), 40},
        {std::string(G::SAVEDATA_CURGAME_SCENENAME), "scene_2"}, {std::string(G::SAVEDATA_CURGAME_MODE), "bomb"},
        {std::string(G::SAVEDATA_CURGAME_DIFF), 3},      {std::string(G::SAVEDATA_CURGAME_LAYOUT), 0}};
    EXPECT_EQ(p.Entries(), expected);
    // The finish screen stores the next level, 3, while the live level stays 2. If the game is
    // closed on that screen, the next start finds the level already advanced.
    written(GameStates::InGame, G::SaveDataFinishScreen);
    EXPECT_EQ(p.GetInt(G::SAVEDATA_LEVEL), 3);
    EXPECT_EQ(G::Level(), 2);

    // Without a row nothing is written during play, not even the stock. The finish screen differs:
    // it still stores the stock and leaves out the state and level, so the prefs never get a level
    // from it that cannot be resolved.
    G::SetLevel(120);  // no row
    EXPECT_EQ(written(GameStates::InGame, G::SaveData), K{});
    EXPECT_EQ(written(GameStates::InGame, G::SaveImportant), K{});
    // The next level has no row either: it is never stored, the stock is.
    EXPECT_EQ(written(GameStates::InGame, G::SaveDataFinishScreen), stock);
    G::SetLevel(100);  // the last row of its window; 101 has none
    EXPECT_EQ(written(GameStates::Other, G::SaveDataFinishScreen), stock);
}

TEST_F(InitTest, DebugSetNewLevelDiscardsTheLevelInProgress) {
    init();
    saveLevelInProgress(w);
    G::DebugSetNewLevel(9);
    auto& p = w.Prefs();
    EXPECT_EQ(G::Level(), 9);
    EXPECT_EQ(G::CurrentGameState(), GameStates::Other);
    EXPECT_EQ(p.GetInt(G::SAVEDATA_GAME_STATE), 1);
    EXPECT_EQ(p.GetInt(G::SAVEDATA_LEVEL), 9);
    // The hint count is removed along with the keys of the level, while the coins stay. Without
    // the level keys a later start has nothing left to resume.
    for (auto key : {G::SAVEDATA_STARS, G::SAVEDATA_TIMER, G::SAVEDATA_CURGAME_SCENENAME, G::SAVEDATA_CURGAME_MODE,
                     G::SAVEDATA_CURGAME_DIFF, G::SAVEDATA_CURGAME_LAYOUT, G::SAVEDATA_BOOSTER_HINT}) {
        EXPECT_FALSE(p.HasKey(key)) << key;
    }
    EXPECT_TRUE(p.HasKey(G::SAVEDATA_COINS_COUNTER));
}

TEST_F(InitTest, AStoredLevelBelowOneReadsAsOne) {
    for (int stored : {0, -4}) {
        // State 1 is Other, so Init takes the plain start and not the resume path.
        w.Prefs().SetInt(G::SAVEDATA_GAME_STATE, 1);
        w.Prefs().SetInt(G::SAVEDATA_LEVEL, stored);
        // The number is kept once it has been taken. Without this line the second pass could read
        // the 1 stored by the first and would not test -4 at all.
        w.Prefs().DeleteKey(G::SAVEDATA_COLDSTART_LEVEL_NUMBER);
        w.Relaunch();
        init();
        EXPECT_EQ(G::Level(), 1) << stored;
        ASSERT_NE(G::LevelDifficulty(), nullptr);
        EXPECT_EQ(G::ColdStartLevelNumber(), 1);
    }
}

// The number is taken at the first request, not during Init, which is why the 6 written after init
// still counts. The later 8 is ignored until UpdateColdStartLevelNumber replaces the number with
// the live level.
TEST_F(InitTest, ColdStartLevelNumberTakesTheSavedLevelOnce) {
    init();
    w.Prefs().SetInt(G::SAVEDATA_LEVEL, 6);
    EXPECT_EQ(G::ColdStartLevelNumber(), 6);
    w.Prefs().SetInt(G::SAVEDATA_LEVEL, 8);
    EXPECT_EQ(G::ColdStartLevelNumber(), 6);
    G::SetLevel(4);
    G::UpdateColdStartLevelNumber();
    EXPECT_EQ(G::ColdStartLevelNumber(), 4);
}

// Shares of 100 and 0 make the draw certain, so the four results do not depend on the random
// numbers.
TEST(GlobalGameDataAmplitude, SampleIsDrawnOnInstallAndAgainOnlyWhenCleanIsSet) {
    const auto run = [](int percentage, int clean, bool install) {
        test::StateTestWorld w;
        // An earlier version in the prefs turns the launch into an update, and the stored 1 is the
        // decision that it keeps or draws again.
        if (!install) {
            w.Prefs().SetString(G::SAVEDATA_APP_VER, "0.9");
            w.Prefs().SetInt(G::SAVEDATA_CAN_SEND_AMPLITUDE, 1);
        }
        w.Prefs().SetString(GameConfig::SAVEDATA_FIREBASE_GAMECONFIG,
                            fmt::format(R"({{"Amplitude_UsersPercentage": {}, "Amplitude_Clean": {}}})", percentage,
                                        clean));
        w.Init();
        return G::CanSendToAmplitude();
    };
    EXPECT_TRUE(run(100, 0, true));
    EXPECT_FALSE(run(0, 0, true));
    EXPECT_TRUE(run(0, 0, false));  // an update without Clean keeps the stored decision
    // With Clean set the stored 1 is discarded, and a share of 0 can only draw false.
    EXPECT_FALSE(run(0, 1, false));
}

// The countdown starts only on the step from a full stock to one below it. Starting it on each
// loss would push the next life further away, and the 40 seconds left after the second loss would
// be 60 again.
TEST(GlobalGameDataLives, LosingTheFirstLifeOfAFullStockStartsTheCountdown) {
    test::StateTestWorld w;
    G::SetLifeCountMax(5);
    G::SetNextLifeAddSecsValue(60);
    G::SetLifeCount(5);
    // The date ten hours ahead is a marker: if it is still there after a call, that call did not
    // start a countdown.
    const engine::DateTime far = w.Clock().UtcNow() + TimeSpan::FromHours(10);
    G::SetNextLifeDate(far);

    G::DecreaseLifeCount();  // 5 of 5 → 4: countdown from now
    EXPECT_DOUBLE_EQ(G::NextLifeCountSecs(), 60.0);
    w.Clock().Advance(TimeSpan::FromSeconds(20));
    G::DecreaseLifeCount();  // 4 → 3: keeps running
    EXPECT_DOUBLE_EQ(G::NextLifeCountSecs(), 40.0);

    G::SetNextLifeDate(far);
    // Lives may exceed the cap: 3 + 3 makes 6 of 5. Dropping to 5 still leaves a full stock, so
    // the marker date stays until the next loss takes it to 4.
    G::IncreaseLifeCount(3);  // 6 of 5, bought above the cap
    G::DecreaseLifeCount();   // 6 → 5 starts none
    EXPECT_EQ(G::NextLifeDate(), far);
    G::DecreaseLifeCount();  // 5 → 4 starts it
    EXPECT_DOUBLE_EQ(G::NextLifeCountSecs(), 60.0);

    G::SetLifeCount(-3);
    EXPECT_EQ(G::LifeCount(), 0);
}

}  // namespace
}  // namespace vellmoor::state
