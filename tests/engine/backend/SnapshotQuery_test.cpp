/*
 * Checks the conditions that scripts put to a snapshot: a path into a JSON document, an operator
 * and a value given as text. Check returns a message when the condition fails and nothing when it
 * holds, so a test looks at whether there is a message and what it says. PathError and IsOperator
 * judge the path and the operator without a snapshot.
 */
#include "engine/backend/headless/SnapshotQuery.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The awkward values are deliberate: game_time lies a little above 2, and the key a.b contains the
// dot that otherwise separates the steps of a path, so it can be reached as prefs[a.b].
const nlohmann::json SNAPSHOT = nlohmann::json::parse(R"({
  "frame": 120, "game_time": 2.0000001, "utc": "2026-12-23T20:55:20Z", "label": "two words",
  "screens": { "open": ["StartScreen", "Popup"], "top": "Popup", "curtain": null },
  "state": { "pause": false, "coins": 50 },
  "prefs": { "a.b": 3 },
  "list": [ { "name": "x" }, { "name": "y" } ]
})");

struct Case {
    const char* Path;
    const char* Op;
    const char* Value;
    bool Holds;
};

TEST(SnapshotQuery, ConditionsOnEveryKindOfValue) {
    // The value is compared by its JSON meaning where it has one: 120.0 equals 120, and false
    // equals false but not 0. Text matches with or without quotes. A negative index counts from
    // the end, so in the list of two -1 is Popup and -3 is out of range, which makes it absent and
    // not an error. Ordering a text against a number does not hold.
    const Case cases[] = {
        {"frame", "==", "120", true},
        {"frame", "==", "120.0", true},
        {"frame", "!=", "121", true},
        {"frame", ">", "119.5", true},
        {"frame", "<", "120", false},
        {"frame", "<=", "120", true},
        {"game_time", "==", "2", true},   // float noise is not a difference
        {"game_time", ">=", "2", true},
        {"frame", "==", "many", false},
        {"screens.top", "==", "Popup", true},
        {"screens.top", "==", "\"Popup\"", true},
        {"label", "==", "two words", true},
        {"screens.open[0]", "==", "StartScreen", true},
        {"screens.open[-1]", "==", "Popup", true},
        {"screens.open[2]", "absent", "", true},
        {"screens.open[-3]", "absent", "", true},
        {"screens.open", "contains", "Popup", true},
        {"screens.open", "contains", "Shop", false},
        {"utc", "contains", "20:55", true},
        {"state", "contains", "coins", true},
        {"state.pause", "==", "false", true},
        {"state.pause", "==", "0", false},
        {"screens.curtain", "absent", "", true},  // null is absent
        {"screens.top", "absent", "", false},
        {"missing.deeper", "absent", "", true},
        {"missing", "==", "1", false},
        {"prefs[a.b]", "==", "3", true},
        {"list[1].name", "==", "y", true},
        {"list[-1]", "==", R"({"name":"y"})", true},
        {"screens.top", ">", "1", false},
    };
    for (const Case& c : cases) {
        const auto failure = SnapshotQuery::Check(SNAPSHOT, c.Path, c.Op, c.Value);
        EXPECT_EQ(!failure.has_value(), c.Holds) << c.Path << ' ' << c.Op << ' ' << c.Value << ": "
                                                 << failure.value_or("held");
    }
}

TEST(SnapshotQuery, FailuresSayWhatWasFound) {
    // The value found is shown as JSON, with its quotes, and the expected one as it was written.
    EXPECT_EQ(SnapshotQuery::Check(SNAPSHOT, "screens.top", "==", "Shop").value_or(""),
              "screens.top is \"Popup\", expected == Shop");
    EXPECT_EQ(SnapshotQuery::Check(SNAPSHOT, "nope", "==", "1").value_or(""), "nope is absent");
}

TEST(SnapshotQuery, MalformedPathsAndOperatorsAreRefused) {
    // After a closing bracket a path may go on with a dot or another bracket, but not directly
    // with a name, as a[0]b does.
    for (const char* path : {"", ".a", "a.", "a..b", "a[", "a[]", "a[0]b"}) {
        EXPECT_TRUE(SnapshotQuery::PathError(path).has_value()) << path;
    }
    EXPECT_FALSE(SnapshotQuery::PathError("a.b[3][-1].c").has_value());
    EXPECT_FALSE(SnapshotQuery::IsOperator("=~"));
    // An unknown operator counts as a failed condition, even on a path that exists.
    EXPECT_TRUE(SnapshotQuery::Check(SNAPSHOT, "frame", "=~", "1").has_value());
}

}  // namespace
}  // namespace engine
