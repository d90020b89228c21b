/*
 * Feeds finger reports to a world's Input and compares the touch list after each Step. Reports
 * arrive between frames, and a Step turns them into one phase per finger for that frame. Each
 * scenario is a table of reports and expected lists, written as text so that order, phase and
 * position are compared together.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

// One line per touch of the frame: "id:phase@x,y".
std::string describe(const Input& input) {
    // Indexed by the numeric value of the phase, so the order must match the enumerators of
    // TouchPhase.
    static const char* const PHASES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string out;
    for (const Touch& t : input.Touches()) {
        if (!out.empty()) out += " ";
        out += std::to_string(t.FingerId) + ":" + PHASES[static_cast<int>(t.Phase)] + "@" +
               std::to_string(static_cast<int>(t.Position.X)) + "," + std::to_string(static_cast<int>(t.Position.Y));
    }
    return out;
}

struct PhaseCase {
    const char* Name;
    // Reports before each frame, then the touch list expected after it.
    std::vector<std::pair<std::function<void(Input&)>, std::string>> Frames;
};

TEST(Input, TouchPhasesFollowTheReports) {
    const PhaseCase cases[] = {
        {"press, hold, move, release",
         {{[](Input& i) { i.TouchDown(0, {10, 10}); }, "0:Began@10,10"},
          {[](Input&) {}, "0:Stationary@10,10"},
          {[](Input& i) { i.TouchMove(0, {15, 12}); }, "0:Moved@15,12"},
          {[](Input& i) { i.TouchUp(0, {16, 12}); }, "0:Ended@16,12"},
          {[](Input&) {}, ""}}},
        {"a tap between two frames is seen in both",
         {{[](Input& i) {
               // Three reports before one frame: the first frame shows the press at its own point
               // (5, 5), and the rest waits for the next frame. There the end wins over the move
               // and carries the final position (6, 5).
               i.TouchDown(0, {5, 5});
               i.TouchMove(0, {6, 5});
               i.TouchUp(0, {6, 5});
           },
           "0:Began@5,5"},
          {[](Input&) {}, "0:Ended@6,5"},  // the move and the up of one frame make one end
          {[](Input&) {}, ""}}},
        {"two fingers keep their order; a cancel ends one",
         {{[](Input& i) {
               // Finger 3 went down first and stays first despite its higher id. Its cancel
               // reports no point, so the last known one is shown, and a frame later it is gone
               // from the list.
               i.TouchDown(3, {1, 1});
               i.TouchDown(1, {2, 2});
           },
           "3:Began@1,1 1:Began@2,2"},
          {[](Input& i) { i.TouchCancel(3); }, "3:Canceled@1,1 1:Stationary@2,2"},
          {[](Input& i) { i.TouchMove(1, {4, 2}); }, "1:Moved@4,2"}}},
        {"reports for unknown fingers are ignored",
         {{[](Input& i) {
               i.TouchMove(7, {1, 1});
               i.TouchUp(8, {1, 1});
           },
           ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh world for each case, so no finger is left over from the one before.
        World world;
        Input& input = world.GetInput();
        for (const auto& [report, expected] : c.Frames) {
            report(input);
            world.Step(0.016f);
            EXPECT_EQ(describe(input), expected);
        }
    }
}

TEST(Input, DeltasAndQueries) {
    World world;
    Input& input = world.GetInput();
    input.TouchDown(0, {100, 100});
    // Whether a finger is down follows the report at once, whereas the touch list changes only
    // with the next Step.
    EXPECT_TRUE(input.IsFingerDown(0));
    world.Step(0.016f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, (Vec2{}));
    input.TouchMove(0, {130, 90});
    world.Step(0.016f);
    // The delta is measured from the position in the previous frame: 130 - 100 = 30 and 90 - 100 =
    // -10.
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, (Vec2{30, -10}));
    // GetTouch takes a place in the frame's list; with one touch, place 1 is already past the end.
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);
    // Here too the finger counts as up straight away, and the Canceled phase appears after the
    // Step.
    input.CancelAll();
    EXPECT_FALSE(input.IsFingerDown(0));
    world.Step(0.016f);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
