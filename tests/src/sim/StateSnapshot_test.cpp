/*
 * Checks the JSON that StateSnapshot builds from the static game state: State gives the live
 * values, Row the level row they resolve to. Both are null before Init, and Row is null again once
 * the level has no row.
 */
#include "src/sim/StateSnapshot.h"

#include "src/state/GlobalGameData.h"
#include "tests/src/support/StateTestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vellmoor {
namespace {

TEST(StateSnapshot, ReportsTheLiveStateAndTheResolvedRow) {
    test::StateTestWorld w;
    EXPECT_TRUE(sim::StateSnapshot::State(w.World()).is_null());
    EXPECT_TRUE(sim::StateSnapshot::Row(w.World()).is_null());
    w.Init();
    // Level 2 is the bomb tutorial row, the source of the level_time of 90 and the bombindx of 1
    // below.
    state::GlobalGameData::SetLevel(2);
    state::GlobalGameData::SetCurrentGameState(state::GameStates::InGame);
    const nlohmann::json state = sim::StateSnapshot::State(w.World());
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["coins"], 150);
    EXPECT_EQ(state["lives"], 3);
    EXPECT_EQ(state["life_max"], 3);
    EXPECT_EQ(state["hints"], 2);
    EXPECT_EQ(state["game_state"], "InGame");
    EXPECT_EQ(state["level_time"], 90);
    EXPECT_EQ(state["infinite_time"], false);
    EXPECT_EQ(state["cohort"]["type"], "A");
    EXPECT_EQ(state["cohort"]["group"], "not_in_cohort_group");

    const nlohmann::json row = sim::StateSnapshot::Row(w.World());
    EXPECT_EQ(row["lvl"], 2);
    EXPECT_EQ(row["scene"], "scene_2");
    EXPECT_EQ(row["mode"], "bomb");
    EXPECT_EQ(row["tutorbomb"], true);
    EXPECT_EQ(row["bombindx"], 1);

    // Level 120 lies outside the rows of the test tables.
    state::GlobalGameData::SetLevel(120);
    EXPECT_TRUE(sim::StateSnapshot::Row(w.World()).is_null());
}

}  // namespace
}  // namespace vellmoor
