/*
 * Checks how the remote configuration is parsed, where it is loaded from and which variant its
 * getters answer with. A value has a base A and optional variants B and C, where -1 stands for an
 * absent one. Loading tries the string cached in the prefs, then the shipped file, then plain
 * defaults. The getters take no cohort argument but read it from the static GlobalGameData, so a
 * test sets the cohort before it asks. The last test covers the list of groups that the B variants
 * open for the draw.
 */
#include "src/state/GameConfig.h"

#include "engine/log/Log.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/StateTestWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vellmoor::state {
namespace {

using G = ParamGroupTypes;

// The callback writes to locals by reference and the count is checked as soon as LoadCnfg returns,
// so the loader has to deliver exactly once and before it returns. Deferred delivery would fail
// here.
std::shared_ptr<const GameConfig> load() {
    std::shared_ptr<const GameConfig> delivered;
    int calls = 0;
    GameConfig::LoadCnfg([&](std::shared_ptr<const GameConfig> c) {
        delivered = std::move(c);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    return delivered;
}

/// Collects error lines of the log while alive.
TEST(GameConfig, MissingKeysAndNestedRecordsKeepTheirDefaults) {
    test::StateTestWorld w;
    // A plain key sets A and the suffix _B sets B. Here hintCount becomes 4 with B still -1, while
    // its siblings NextLifeSecs and MaxLifeCount keep 60 and 3: a record given in part is merged
    // over the defaults, not replaced. Unknown keys are ignored, and the integer 2 is accepted for
    // a float field.
    auto c = GameConfig::CreateFromJSON(R"({"ConfigVersion": 7, "Unknown": 1, "ParamsOnStart": {"hintCount": 4},
                                            "TutorEnabled_B": 1, "StarsCoeff": 2})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ConfigVersion, 7);
    EXPECT_EQ(c->ParamsOnStart.hintCount.A, 4);
    EXPECT_EQ(c->ParamsOnStart.NextLifeSecs.A, 60);
    EXPECT_EQ(c->ParamsOnStart.MaxLifeCount.A, 3);
    EXPECT_EQ(c->ParamsOnStart.hintCount.B, -1);
    EXPECT_EQ(c->TutorEnabled.A, 0);
    EXPECT_EQ(c->TutorEnabled.B, 1);
    EXPECT_EQ(c->TutorEnabled.C, -1);
    EXPECT_FLOAT_EQ(c->StarsCoeff, 2.0f);
    EXPECT_FLOAT_EQ(c->TimeCoeff, 1.0f);
    EXPECT_EQ(c->RatePopupShowLevel.A, 2);
    EXPECT_EQ(c->AdShowIntervalInterstitial.A, 90);
    EXPECT_EQ(c->WinpopupCloseButtonDelay.A, 1);
    EXPECT_EQ(c->CoinsForReward, 100);
    EXPECT_EQ(c->VibroItemFoundMS, 5);
    EXPECT_EQ(c->InterstitialsLevelStart.ADStartShowOnLevel_PauseResumeRestart.A, 3);
    EXPECT_EQ(c->InterstitialsLevelStart.ADStartShowOnLevel_GameNextLevel.A, 2);
    EXPECT_EQ(c->ModesTime.bomb_time.A, 0);
}

TEST(GameConfig, LoadPrefersAMappingCachedStringThenTheShippedFile) {
    test::StateTestWorld w;
    w.Prefs().SetString(GameConfig::SAVEDATA_FIREBASE_GAMECONFIG, R"({"ConfigVersion": 11})");
    EXPECT_EQ(load()->ConfigVersion, 11);

    engine::test::LogCapture errors;
    // Text that does not parse costs one error line and is passed over, so the shipped version 3
    // is delivered in place of the cached one.
    w.Prefs().SetString(GameConfig::SAVEDATA_FIREBASE_GAMECONFIG, "{not json");
    auto shipped = load();
    EXPECT_EQ(shipped->ConfigVersion, 3);  // the multi-line fixture file
    EXPECT_EQ(shipped->ModesTime.standart_time.A, 120);
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"[LevelsData::CreateFromJSON] Wrong json format!!!"});
}

// Goes through an absent, a malformed and an empty shipped file with nothing cached. The loader
// must still hand out a usable object, because callers get a configuration with version 0 and
// default values, never null.
TEST(GameConfig, MissingOrMalformedShippedFileYieldsDefaultsAndAnError) {
    for (std::optional<std::string> shipped : {std::optional<std::string>{}, std::optional<std::string>{"[1, 2"},
                                               std::optional<std::string>{""}}) {
        test::StateTestWorld w;
        w.Resources().Override(std::string(GameConfig::SHIPPED_PATH), shipped);
        engine::test::LogCapture errors;
        auto c = load();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->ConfigVersion, 0);
        EXPECT_EQ(c->ParamsOnStart.MaxLifeCount.A, 3);
        ASSERT_FALSE(errors.Errors().empty());
        // Only the last error line is compared, so an earlier one, such as the parser's own, may
        // precede that of the loader.
        EXPECT_NE(errors.Errors().back().find("[GameConfig::LoadCnfg]"), std::string::npos);
    }
}

// One getter of the variant rule: its group, the field it reads and how it answers.
struct VariantGetter {
    const char* Name;
    G Group;
    // Returns a reference so that the test can write the three variants into the very field that
    // Get reads.
    std::function<CohortInt&(GameConfig&)> Field;
    std::function<int(const GameConfig&)> Get;
    // Marks getters that answer only 0 or 1, for which the values 10, 20 and 30 could not be told
    // apart.
    bool Flag = false;
};

// Builds the table for the variant rule: eight top-level fields here, then twelve start
// parameters, four ad levels and three mode times from the macros, 27 in all. The lambdas spell
// out CohortInt& as their return type; without it they would deduce a copy, which cannot serve as
// the reference Field returns. A new getter that follows the rule needs an entry here to be
// covered.
std::vector<VariantGetter> variantGetters() {
    std::vector<VariantGetter> g = {
        {"RatePopupShowLevel", G::RatePopupShowLevel_group, [](GameConfig& c) -> CohortInt& { return c.RatePopupShowLevel; },
         [](const GameConfig& c) { return c.GetRatePopupShowLevel(); }},
        {"AdShowIntervalInterstitial", G::AdShowIntervalInterstitial_group,
         [](GameConfig& c) -> CohortInt& { return c.AdShowIntervalInterstitial; },
         [](const GameConfig& c) { return c.GetAdShowIntervalInterstitial(); }},
        {"AdShowIntervalInterstitialByRewarded", G::AdShowIntervalInterstitialByRewarded_group,
         [](GameConfig& c) -> CohortInt& { return c.AdShowIntervalInterstitialByRewarded; },
         [](const GameConfig& c) { return c.GetAdShowIntervalInterstitialByRewarded(); }},
        {"BannerAdsShowAtLevel", G::BannerAdsShowAtLevel_group,
         [](GameConfig& c) -> CohortInt& { return c.BannerAdsShowAtLevel; },
         [](const GameConfig& c) { return c.GetBannerAdsShowAtLevel(); }},
        {"TutorEnabled", G::TutorEnabled_group, [](GameConfig& c) -> CohortInt& { return c.TutorEnabled; },
         [](const GameConfig& c) { return int(c.GetTutorEnabled()); }, true},
        {"LevelsConfig", G::LevelsConfig_group, [](GameConfig& c) -> CohortInt& { return c.LevelsConfig; },
         [](const GameConfig& c) { return int(c.GetLevelsConfig()); }, true},
        {"WinpopupCloseButtonDelay", G::WinpopupCloseButtonDelay_group,
         [](GameConfig& c) -> CohortInt& { return c.WinpopupCloseButtonDelay; },
         [](const GameConfig& c) { return int(c.GetWinpopupCloseButtonDelay()); }, true},
        {"ComboScale", G::ComboScale_group, [](GameConfig& c) -> CohortInt& { return c.ComboScale; },
         [](const GameConfig& c) { return int(c.GetComboScale()); }, true},
    };
// The fields of ParamsOnStart share one group, so a player selected for it gets the variants of
// all of them at once. The field name also becomes the label in a failure message.
#define VELLMOOR_START(field, getter)                                                                       \
    g.push_back({#field, G::ParamsOnStart_group, [](GameConfig& c) -> CohortInt& { return c.ParamsOnStart.field; }, \
                 [](const GameConfig& c) { return c.ParamsOnStart.getter(); }})
    VELLMOOR_START(CoinsOnStart, GetCoinsOnStart);
    VELLMOOR_START(LifeCount, GetLifeCount);
    VELLMOOR_START(NextLifeSecs, GetNextLifeSecs);
    VELLMOOR_START(MaxLifeCount, GetMaxLifeCount);
    VELLMOOR_START(bombSecs, GetbombSecs);
    VELLMOOR_START(tutorBombSecs, GettutorBombSecs);
    VELLMOOR_START(missClickPenalty, GetmissClickPenalty);
    VELLMOOR_START(hintCount, GethintCount);
    VELLMOOR_START(rewardTime_standartMode, GetrewardTime_standartMode);
    VELLMOOR_START(rewardHint_standartMode, GetrewardHint_standartMode);
    VELLMOOR_START(rewardTime_bombMode, GetrewardTime_bombMode);
    VELLMOOR_START(rewardHint_bombMode, GetrewardHint_bombMode);
#undef VELLMOOR_START
// Pastes the getter name from the field: ADStartShowOnLevel_GameRestart is read through
// GetADStartShowOnLevel_GameRestart. A getter named otherwise would not compile here.
#define VELLMOOR_AD(field)                                                                                  \
    g.push_back({#field, G::ADStartShowOnLevelParams_group,                                                \
                 [](GameConfig& c) -> CohortInt& { return c.InterstitialsLevelStart.field; },            \
                 [](const GameConfig& c) { return c.InterstitialsLevelStart.Get##field(); }})
    VELLMOOR_AD(ADStartShowOnLevel_PauseResumeRestart);
    VELLMOOR_AD(ADStartShowOnLevel_GameNextLevel);
    VELLMOOR_AD(ADStartShowOnLevel_GameRestart);
    VELLMOOR_AD(ADStartShowOnLevel_StartLevelStart);
#undef VELLMOOR_AD
#define VELLMOOR_MODE(field)                                                                               \
    g.push_back({#field, G::ModesTime_group, [](GameConfig& c) -> CohortInt& { return c.ModesTime.field; }, \
                 [](const GameConfig& c) { return c.ModesTime.Get##field(); }})
    VELLMOOR_MODE(standart_time);
    VELLMOOR_MODE(silhouette_time);
    VELLMOOR_MODE(bomb_time);
#undef VELLMOOR_MODE
    return g;
}

// A variant answers only if the selected group is the getter's own, the cohort is 0 for B or 1 for
// C, and that variant is not -1; otherwise A does. LifeCount with 10, 20 and 30 gives 20 for
// cohort 0 in ParamsOnStart_group, but 10 in another group or with B absent. Each getter goes
// through 13 groups, 4 cohorts and 4 patterns of set variants, 208 cases.
TEST(GameConfig, EveryVariantGetterFollowsTheVariantRule) {
    test::StateTestWorld w;
    for (const VariantGetter& getter : variantGetters()) {
        // Flags distinguish only 0 and 1, so their B and C share the value 1.
        const int a = getter.Flag ? 0 : 10, b = getter.Flag ? 1 : 20, c = getter.Flag ? 1 : 30;
        for (int group = 0; group <= 12; ++group) {
            // Cohorts 100 and 2 have no variant of their own and must fall back to A even in the
            // matching group.
            for (int cohort : {0, 1, 100, 2}) {
                for (bool bSet : {true, false}) {
                    for (bool cSet : {true, false}) {
                        GameConfig config;
                        getter.Field(config) = CohortInt{a, bSet ? b : -1, cSet ? c : -1};
                        // The getter reads the cohort from this static state, so it has to be set
                        // before Get is called.
                        GlobalGameData::SetCohort(cohort, static_cast<G>(group));
                        int expected = a;
                        if (static_cast<G>(group) == getter.Group) {
                            if (cohort == 0 && bSet) expected = b;
                            if (cohort == 1 && cSet) expected = c;
                        }
                        EXPECT_EQ(getter.Get(config), expected)
                            << getter.Name << " group " << group << " cohort " << cohort << " B " << bSet << " C "
                            << cSet;
                    }
                }
            }
        }
    }
}

TEST(GameConfig, TimeForModeReadsTheModeTimes) {
    test::StateTestWorld w;
    GameConfig c;
    // The order is A, B, C, so cohort 0 gets 90, while cohort 1 meets the -1 and falls back to
    // 120.
    c.ModesTime.standart_time = {120, 90, -1};
    c.ModesTime.bomb_time = BaseOnly(60);
    c.ModesTime.silhouette_time = BaseOnly(45);
    GlobalGameData::SetCohort(0, G::ModesTime_group);
    EXPECT_EQ(c.GetTimeForMode(ModeTypes::standart), 90);
    EXPECT_EQ(c.GetTimeForMode(ModeTypes::bomb), 60);
    EXPECT_EQ(c.GetTimeForMode(ModeTypes::silhouette), 45);
    // The value 7 names no mode; the answer is 0 and not the time of some other mode.
    EXPECT_EQ(c.GetTimeForMode(static_cast<ModeTypes>(7)), 0);
    GlobalGameData::SetCohort(1, G::ModesTime_group);
    EXPECT_EQ(c.GetTimeForMode(ModeTypes::standart), 120);
    // The cohort is still 0, but the selected group is another one, so the B value of 90 no longer
    // applies.
    GlobalGameData::SetCohort(0, G::ComboScale_group);
    EXPECT_EQ(c.GetTimeForMode(ModeTypes::standart), 120);
}

TEST(GameConfig, AvailableGroupsComeFromTheBVariantsInTheirFixedOrder) {
    test::StateTestWorld w;
    GameConfig none;
    none.ParamsOnStart.LifeCount.B = 5;  // rides along with the group, never opens it
    none.ParamsOnStart.CoinsOnStart.B = 5;
    none.TutorEnabled.C = 1;  // C variants are not consulted
    // With nothing to offer, the list holds this one placeholder and is not empty.
    EXPECT_EQ(none.GetAvailableParamGroups(), std::vector<G>{G::not_in_cohort_group});

    // The variants are set in the reverse of the expected order, which shows that the result
    // follows a fixed order and not that of assignment. Zeros count as present, and one B inside a
    // nested record, such as silhouette_time, is enough to open its group.
    GameConfig all;
    all.LevelsConfig.B = 1;
    all.TutorEnabled.B = 0;
    all.ComboScale.B = 0;
    all.WinpopupCloseButtonDelay.B = 0;
    all.ModesTime.silhouette_time.B = 10;
    all.BannerAdsShowAtLevel.B = 3;
    all.AdShowIntervalInterstitialByRewarded.B = 30;
    all.AdShowIntervalInterstitial.B = 30;
    all.RatePopupShowInFirstSession.B = 0;
    all.RatePopupShowLevel.B = 5;
    all.InterstitialsLevelStart.ADStartShowOnLevel_GameRestart.B = 4;
    all.ParamsOnStart.tutorBombSecs.B = 0;
    EXPECT_EQ(all.GetAvailableParamGroups(),
              (std::vector<G>{G::ParamsOnStart_group, G::ADStartShowOnLevelParams_group, G::RatePopupShowLevel_group,
                              G::RatePopupShowInFirstSession_group, G::AdShowIntervalInterstitial_group,
                              G::AdShowIntervalInterstitialByRewarded_group, G::BannerAdsShowAtLevel_group,
                              G::ModesTime_group, G::WinpopupCloseButtonDelay_group, G::ComboScale_group,
                              G::TutorEnabled_group, G::LevelsConfig_group}));
}

}  // namespace
}  // namespace vellmoor::state
