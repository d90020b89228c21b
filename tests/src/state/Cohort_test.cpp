/*
 * Runs whole launches in a test world to check how a player is drawn into a cohort test. A
 * configuration placed in the prefs is loaded by Init, which draws or reads back the assignment
 * and stores it. The static getters then answer from that assignment, and the events arrive in the
 * frames after it. Because the stored keys outlive a relaunch, the same tests can also check what
 * an update or an unchanged start does with them.
 */
#include "src/state/GlobalGameData.h"

#include "engine/log/Log.h"
#include "tests/src/support/StateTestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vellmoor::state {
namespace {

using G = GlobalGameData;

/// A configuration offering ModesTime_group and ComboScale_group to the test.
std::string testConfig(int percentage, int cohorts) {
    // The two _B keys are what offer the groups: a B value of 0 counts as present, since an absent
    // one reads as -1. The doubled braces are how fmt writes a literal brace.
    return fmt::format(R"({{"ConfigVersion": 3, "CohortAllTypes_UsersPercentage": {}, "CohortMainParamsCount": {},
                           "ComboScale_B": 0, "ModesTime": {{"standart_time": 120, "standart_time_B": 90}}}})",
                       percentage, cohorts);
}

// Call this before Init, which loads the configuration; the cached string wins over the shipped
// file.
void useConfig(test::StateTestWorld& w, const std::string& json) {
    w.Prefs().SetString(GameConfig::SAVEDATA_FIREBASE_GAMECONFIG, json);
}

// With 100 percent every player joins, and two cohorts leave type 0 (B) or 1 (C). Which one is
// drawn, and whether group 7 or 11 is selected, stays open, so the expectations are built from the
// stored values.
TEST(Cohort, JoiningPlayerIsStoredReportedAndSteersTheGetters) {
    test::StateTestWorld w;
    useConfig(w, testConfig(100, 2));
    w.CaptureEvents();
    // The draw logs during Init, so the listener has to be there first. It holds a reference to
    // lines and is removed before an ASSERT can leave the test.
    std::vector<std::string> lines;
    const int id = engine::Log::AddListener([&lines](engine::LogLevel, std::string_view line) {
        if (line.starts_with("[COHORT]")) lines.emplace_back(line);
    });
    w.Init();
    w.Step(2);
    engine::Log::RemoveListener(id);

    auto& p = w.Prefs();
    const int type = p.GetInt(G::SAVEDATA_COHORTMAIN_TYPE, -1);
    const int group = p.GetInt(G::SAVEDATA_COHORTMAIN_SELECTEDGROUP, -1);
    ASSERT_TRUE(type == 0 || type == 1) << type;
    ASSERT_TRUE(group == 7 || group == 11) << group;
    EXPECT_EQ(p.GetString(G::SAVEDATA_COHORTMAIN_AVAILABLEGROUPS), "7;11");
    EXPECT_EQ(static_cast<int>(G::CurrentCohortType()), type);
    EXPECT_EQ(static_cast<int>(GameConfig::SelectedGroupForCohort()), group);

    const std::string chosen = ParamGroupTypeName(group) + ":" + CohortTypeName(type);
    const std::string other = group == 7 ? "ComboScale_group:A" : "ModesTime_group:A";
    // Groups keep their fixed order whichever is selected. Group 7 with type 0 gives
    // ModesTime_group:B/ComboScale_group:A; the group that was not selected is listed with A.
    const std::string expected = group == 7 ? chosen + "/" + other : other + "/" + chosen;
    EXPECT_EQ(G::AvailableCohortGroupString(), expected);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[COHORT] Main Added; new name:ModesTime_group:" + std::string(group == 7 ? CohortTypeName(type) : "A"));
    EXPECT_EQ(w.EventTexts("action"), (std::vector<std::string>{"ab_group_main:add", "ab_group_main:add"}));

    // Only the player in cohort B of ModesTime_group plays with 90 seconds.
    EXPECT_EQ(G::Cfg().GetTimeForMode(ModeTypes::standart), group == 7 && type == 0 ? 90 : 120);
}

TEST(Cohort, AnUpdateFirstRemovesEveryPreviousEntryThenDrawsAnew) {
    test::StateTestWorld w;
    useConfig(w, testConfig(100, 2));
    w.Init();
    const std::string before = G::AvailableCohortGroupString();

    // The version has to change before the next Init, which compares it with the stored one and so
    // recognises an update.
    w.Device().Version = "2.0.0";
    w.Relaunch(7);
    w.CaptureEvents();
    w.Init();
    w.Step(2);
    const std::vector<std::string> names = w.EventTexts("ab_group_main_name");
    const std::vector<std::string> actions = w.EventTexts("action");
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(actions, (std::vector<std::string>{"ab_group_main:remove", "ab_group_main:remove", "ab_group_main:add",
                                                 "ab_group_main:add"}));
    // Each text is the event name, a colon and the value, so cutting at the first colon leaves the
    // group with its cohort, such as modestime_group:a. Events carry the names in lower case,
    // hence the lowered copy of the old string.
    std::string removed = names[0].substr(names[0].find(':') + 1) + "/" + names[1].substr(names[1].find(':') + 1);
    std::string lowered = before;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(removed, lowered);

    // Without a change the stored assignment is read back and nothing is reported.
    const std::string assigned = G::AvailableCohortGroupString();
    w.Relaunch(99);
    w.CaptureEvents();
    w.Init();
    w.Step(2);
    EXPECT_TRUE(w.EventTexts().empty());
    EXPECT_EQ(G::AvailableCohortGroupString(), assigned);
}

TEST(Cohort, PlayersOutsideTheTestStoreTheGroupsOrNothing) {
    {
        test::StateTestWorld w(3);
        useConfig(w, testConfig(0, 2));
        w.Init();
        EXPECT_FALSE(w.Prefs().HasKey(G::SAVEDATA_COHORTMAIN_TYPE));
        EXPECT_FALSE(w.Prefs().HasKey(G::SAVEDATA_COHORTMAIN_AVAILABLEGROUPS));
        // A share of 0 stores no type and no group list, only the selected group 0.
        EXPECT_EQ(w.Prefs().GetInt(G::SAVEDATA_COHORTMAIN_SELECTEDGROUP, -1), 0);
        EXPECT_EQ(G::CurrentCohortType(), CohortTypes::A);
        EXPECT_EQ(G::AvailableCohortGroupString(), "");
    }
    // With 1 % the draw almost always stays outside: the groups are stored with cohort A.
    for (std::uint64_t seed = 1;; ++seed) {
        test::StateTestWorld w(seed);
        useConfig(w, testConfig(1, 2));
        w.Init();
        // A stored type marks a player who joined, so this seed is of no use here. The loop has no
        // upper bound and ends at the first seed whose player stays outside.
        if (w.Prefs().HasKey(G::SAVEDATA_COHORTMAIN_TYPE)) continue;
        EXPECT_EQ(w.Prefs().GetString(G::SAVEDATA_COHORTMAIN_AVAILABLEGROUPS), "7;11");
        EXPECT_EQ(G::AvailableCohortGroupString(), "ModesTime_group:A/ComboScale_group:A");
        EXPECT_EQ(G::CurrentCohortType(), CohortTypes::A);
        EXPECT_EQ(GameConfig::SelectedGroupForCohort(), ParamGroupTypes::not_in_cohort_group);
        break;
    }
}

TEST(Cohort, StoredAssignmentIsReadBackAndUnreadablePiecesSkipped) {
    test::StateTestWorld w;
    auto& p = w.Prefs();
    p.SetString(G::SAVEDATA_APP_VER, "1.0.0");
    p.SetInt(G::SAVEDATA_CONFIG_VER, 3);  // as shipped: no version change
    p.SetString(G::SAVEDATA_COHORTMAIN_AVAILABLEGROUPS, "1;x;300;3;;11");
    // Group 12 is not in the stored list, yet it is appended at the end as the selected one. From
    // the list only 1, 3 and 11 survive: x, 300 and the empty piece are dropped. Type 5 has no
    // letter and is shown as its number.
    p.SetInt(G::SAVEDATA_COHORTMAIN_SELECTEDGROUP, 12);
    p.SetInt(G::SAVEDATA_COHORTMAIN_TYPE, 5);
    w.Init();
    EXPECT_EQ(G::AvailableCohortGroupString(),
              "ParamsOnStart_group:A/RatePopupShowLevel_group:A/ComboScale_group:A/"
              "AdShowIntervalInterstitialByRewarded_group:5");
    EXPECT_EQ(G::CurrentCohortNumber(), 5);
    EXPECT_EQ(G::Cfg().GetAdShowIntervalInterstitialByRewarded(), 90);  // a cohort without a variant
}

// The seeds are fixed, so the outcome repeats on each run. For 1000 players at 30 percent the
// standard deviation is the root of 1000 × 0.3 × 0.7, about 14.5, and four of them make the
// tolerance of 58.
TEST(Cohort, DrawsOverManySeededPlayersFollowTheConfiguredShares) {
    constexpr int PLAYERS = 1000;
    int joined = 0;
    std::array<int, 3> cohorts{};
    std::array<int, 2> groups{};
    for (int seed = 1; seed <= PLAYERS; ++seed) {
        test::StateTestWorld w(static_cast<std::uint64_t>(seed));
        useConfig(w, testConfig(30, 3));
        w.Init();
        const int type = w.Prefs().GetInt(G::SAVEDATA_COHORTMAIN_TYPE, -1);
        if (type < 0) continue;
        ++joined;
        ASSERT_LT(type, 3);
        ++cohorts[static_cast<std::size_t>(type)];
        ++groups[w.Prefs().GetInt(G::SAVEDATA_COHORTMAIN_SELECTEDGROUP) == 7 ? 0 : 1];
    }
    // Four standard deviations around 30 %, a third per cohort and half per group.
    EXPECT_NEAR(joined, 300, 58);
    // With about 300 joined, a third has a deviation near 8.2 and a half one near 8.7, which gives
    // 33 here and 35 below.
    for (int n : cohorts) EXPECT_NEAR(n, joined / 3, 33) << n;
    for (int n : groups) EXPECT_NEAR(n, joined / 2, 35) << n;
}

// A count below two leaves no choice between cohorts, and the draw must still yield a valid one.
TEST(Cohort, FewerThanTwoCohortsPutsEveryJoiningPlayerInB) {
    for (int count : {0, 1}) {
        test::StateTestWorld w;
        useConfig(w, testConfig(100, count));
        w.Init();
        EXPECT_EQ(G::CurrentCohortType(), CohortTypes::B) << count;
    }
}

}  // namespace
}  // namespace vellmoor::state
