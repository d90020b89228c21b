/*
 * Checks how a level number becomes a row of settings: authored levels come from files holding a
 * window of fifty levels, loaded when one of them is asked for, while levels from 301 on are put
 * together from a base table. Each test first builds a StateTestWorld, whose fixture files and
 * overrides feed the static LevelSettings calls that follow. The getters on a row then choose
 * between its base value and a cohort variant, depending on the configuration held by
 * GlobalGameData.
 */
#include "src/state/LevelSettings.h"

#include "src/state/GlobalGameData.h"
#include "tests/src/support/StateTestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace vellmoor::state {
namespace {

TEST(LevelSettings, LoadsOneWindowOfFiftyOnDemand) {
    test::StateTestWorld w;
    EXPECT_EQ(LevelSettings::CurMinLevel(), 0);
    // The order matters: 50 comes back after 51, so a window that was left has to be loaded again.
    // Windows start at 1, 51, 101 and so on, which makes 50 the last level of the first, 51 the
    // first of the second and 300 the last of the one from 251.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {50, {1, 50}}, {51, {51, 100}}, {50, {1, 50}}, {1, {1, 50}}, {300, {251, 300}}};
    for (const auto& [level, window] : cases) {
        LevelDiffPtr row = LevelSettings::GetLevel(level);
        ASSERT_TRUE(row) << level;
        EXPECT_EQ(row->lvl, level);
        EXPECT_EQ(LevelSettings::CurMinLevel(), window.first) << level;
        EXPECT_EQ(LevelSettings::CurMaxLevel(), window.second) << level;
    }
    EXPECT_EQ(LevelSettings::WindowPath(51), "platforms/android/diffs/LevelSettings_51_100");
}

TEST(LevelSettings, RowsStayValidAndSharedAcrossWindowChanges) {
    test::StateTestWorld w;
    LevelDiffPtr first = LevelSettings::GetLevel(4);
    first->scene.A = "changed";
    EXPECT_EQ(LevelSettings::GetLevel(4)->GetSceneName(), "changed");  // same window: same row
    // Level 60 lies in the window 51 to 100, so this lookup drops the window that level 4 came
    // from while first still holds its row.
    LevelSettings::GetLevel(60);
    EXPECT_EQ(first->GetSceneName(), "changed");
    EXPECT_EQ(first->GetTime(), 75);
}

TEST(LevelSettings, LevelWithoutARowIsNullAndLogged) {
    test::StateTestWorld w;
    EXPECT_FALSE(LevelSettings::GetLevel(299));  // the window lacks it
    EXPECT_FALSE(LevelSettings::GetLevel(120));  // no window file
    EXPECT_FALSE(LevelSettings::GetLevel(0));
    EXPECT_FALSE(LevelSettings::GetLevel(-5));
    // JSON cut off in the middle. No level from 1 to 50 was asked for earlier in this test, and
    // the good lookup of 55 afterwards shows that a broken window does not spoil the others.
    w.Resources().Override("platforms/android/diffs/LevelSettings_1_50", "{\"LevelsDiff\": [");
    EXPECT_FALSE(LevelSettings::GetLevel(10));
    EXPECT_TRUE(LevelSettings::GetLevel(55));
}

TEST(LevelSettings, ModeParsingIsExactAndCaseSensitive) {
    test::StateTestWorld w;
    const std::pair<int, ModeTypes> cases[] = {
        {1, ModeTypes::standart}, {2, ModeTypes::bomb}, {7, ModeTypes::silhouette}, {13, ModeTypes::standart}};
    for (const auto& [level, mode] : cases) EXPECT_EQ(LevelSettings::GetLevel(level)->GetMode(), mode) << level;
    // The capital B is why level 13 counts as standart above: text that matches no mode exactly
    // falls back to standart, as the empty string does.
    EXPECT_EQ(LevelSettings::GetLevel(13)->GetModeString(), "Bomb");
    EXPECT_EQ(ParseModeType(""), ModeTypes::standart);
}

TEST(LevelSettings, RowGettersUseCohortVariantsOnlyWhileLevelCohortsAreOn) {
    test::StateTestWorld w;
    auto config = std::make_shared<GameConfig>();
    GlobalGameData::SetCfg(config);
    LevelDiffPtr row = LevelSettings::GetLevel(3);  // time -1, time_B 45, scene_B "", scene_C set, mode_B silhouette

    GlobalGameData::SetCohort(0, ParamGroupTypes::ModesTime_group);
    EXPECT_EQ(row->GetTime(), -1);  // level cohorts off
    EXPECT_EQ(row->GetMode(), ModeTypes::standart);

    // The row was fetched before this change and SetCfg is not called again, so the getters must
    // look at the shared configuration on each call.
    config->LevelsConfig = BaseOnly(1);
    EXPECT_EQ(row->GetTime(), 45);  // cohort B, whatever the tested group
    // An empty scene_B means no variant, so the base scene is used.
    EXPECT_EQ(row->GetSceneName(), "scene_0");
    EXPECT_EQ(row->GetMode(), ModeTypes::silhouette);
    GlobalGameData::SetCohort(1, ParamGroupTypes::ModesTime_group);
    EXPECT_EQ(row->GetSceneName(), "scene_c_only");
    EXPECT_EQ(row->GetTime(), -1);
    EXPECT_EQ(row->GetDiff(), 1);  // diff_C -1
    // Cohort 100 has no variant of its own and gets the base values.
    GlobalGameData::SetCohort(100, ParamGroupTypes::ModesTime_group);
    EXPECT_EQ(row->GetSceneName(), "scene_0");
}

TEST(LevelSettings, GeneratedLevelsDrawFromTheBaseTable) {
    test::StateTestWorld w(42);
    std::set<std::string> scenes;
    std::set<int> silhouetteTimes, standartTimes;
    for (int i = 0; i < 400; ++i) {
        LevelDiffPtr row = LevelSettings::GetLevel(301 + i % 5);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->lvl, 301 + i % 5);
        EXPECT_FALSE(row->GetTutorBomb() || row->GetTutorHint() || row->GetTutorTimer() || row->GetTutorSilhouette() ||
                     row->GetTutorSwipe());
        scenes.insert(row->GetSceneName());
        switch (row->GetMode()) {
            case ModeTypes::silhouette:
                EXPECT_EQ(row->GetDiff(), 2);  // the only pair flagged for silhouettes
                EXPECT_EQ(row->GetLayout(), 1);
                silhouetteTimes.insert(row->GetTime());
                break;
            case ModeTypes::standart: standartTimes.insert(row->GetTime()); break;
            case ModeTypes::bomb: EXPECT_EQ(row->GetTime(), 80); break;
        }
    }
    // Equality works both ways: nothing from outside the table may appear, and each listed value
    // must turn up at least once in the 400 lookups.
    EXPECT_EQ(scenes, (std::set<std::string>{"alpha", "beta"}));
    EXPECT_EQ(silhouetteTimes, (std::set<int>{100, 101}));
    EXPECT_EQ(standartTimes, (std::set<int>{60, 61, 62}));
}

TEST(LevelSettings, BaseTableWithoutASilhouettePairIsRefused) {
    test::StateTestWorld w;
    // The table offers the silhouette mode, but its only Diffs entry is not flagged for it, so
    // that mode could never be given a pair.
    w.Resources().Override(LevelSettings::BASE_PATH, R"({"SceneNames": ["a"], "Diffs": [{"diff": 1}],
                                                        "Modes": [{"mode": "silhouette", "timeMin": 1, "timeMax": 2}]})");
    EXPECT_FALSE(LevelSettings::GetLevel(301));
    EXPECT_FALSE(LevelSettings::GetLevel(302));
}

}  // namespace
}  // namespace vellmoor::state
