/*
 * Runs short scripts through the headless harness and checks their exit status, JSON output and
 * error text. The fixture registers what an application would: a composition that fills the world
 * at each start and two snapshot sections. Its helpers then build a new harness for each script
 * over the test's one data folder. In these tests a script run gives 0 when it went through, 1
 * when a command failed while running and 2 when the script was refused before it ran.
 */
#include "engine/backend/headless/SimHarness.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// Saves the frame it lost the focus in, as a game saves its progress.
class FocusSaver final : public Component {
public:
    void Start() override { Log::Info("[FocusSaver] started"); }
    void OnApplicationFocus(bool hasFocus) override {
        // Gaining the focus must not overwrite the frame stored at the last loss.
        if (hasFocus) return;
        auto& prefs = GetWorld().Service<IPrefs>();
        // The frame number tells a script which loss was saved: the quit test reads back 5 and
        // later 30.
        prefs.SetInt("saved_frame", static_cast<int>(GetWorld().GetTime().FrameCount()));
        prefs.Save();
    }
};

class SimHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Called for a restart as well as for a start, so mStarts counts both.
        mRegistry.SetComposition([this](World& world, const LaunchSettings& launch) {
            ++mStarts;
            EXPECT_EQ(launch.DataFolder, mFolder);
            world.CreateObject("saver").AddComponent<FocusSaver>();
        });
        mRegistry.AddSnapshotSection("probe", [](World& world) { return json{{"roots", world.Roots().size()}}; });
        // A section that returns null is left out of the snapshot, so scripts see it as absent and
        // a dump has no such key.
        mRegistry.AddSnapshotSection("never", [](World&) { return json(); });
        // The console setting is static and would outlast the test, so TearDown puts stderr back.
        Log::SetConsole(nullptr);
    }
    void TearDown() override {
        Log::SetConsole(stderr);
    }
    // Runs the text as a script named t.sim, the name that its error messages begin with. Both
    // output streams are emptied first, so after several runs in one test they hold what the
    // latest one wrote.
    int run(const std::string& script) {
        SimOptions options;
        options.DataFolder = mFolder;
        options.Package = VELLMOOR_SOURCE_DIR "/assets";
        // This declares the build's settings with their defaults. A script may change
        // DEBUG_PANELS, but a name that is not declared, such as NOPE, is refused.
        options.Identity.Settings = {{"DEBUG_PANELS", "0", false}};
        SimHarness harness(mRegistry, options);
        std::istringstream in(script);
        mOut.str("");
        mErrors.str("");
        return harness.RunScript(in, "t.sim", mOut, mErrors);
    }
    // Writes the scripts below the data folder and runs the first of them from its file.
    int runFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& [relative, text] : files) {
            std::filesystem::create_directories((mFolder / relative).parent_path());
            // The stream is a temporary, so the file is written and closed at the end of this
            // statement, before the harness opens it.
            std::ofstream(mFolder / relative) << text;
        }
        SimOptions options;
        options.DataFolder = mFolder;
        options.Package = VELLMOOR_SOURCE_DIR "/assets";
        options.Identity.Settings = {{"DEBUG_PANELS", "0", false}};
        SimHarness harness(mRegistry, options);
        std::ifstream in(mFolder / files.front().first);
        mOut.str("");
        mErrors.str("");
        // The script's full path is passed as its name. It is what messages begin with, and
        // includes are found relative to the including file: prelude.sim named in s/main.sim is
        // s/prelude.sim.
        return harness.RunScript(in, (mFolder / files.front().first).string(), mOut, mErrors);
    }
    // The harness writes one JSON document to a line. A line that is not JSON makes parse throw,
    // which fails the test.
    std::vector<json> dumps() const {
        std::vector<json> out;
        std::istringstream lines(mOut.str());
        for (std::string line; std::getline(lines, line);) out.push_back(json::parse(line));
        return out;
    }

    // A folder of its own for each test, removed after it: runs at the same time never share one.
    engine::test::TempDir mTemp;
    // Initialised from mTemp, so it has to be declared after it.
    const std::filesystem::path mFolder = mTemp.Path();
    SimRegistry mRegistry;
    int mStarts = 0;
    std::ostringstream mOut;
    std::ostringstream mErrors;
};

TEST_F(SimHarnessTest, RunsAScriptAndDumpsWhatHappened) {
    // The start command runs the first frame itself, so 59 more make 60. At 60 frames a second
    // that is one second of game time, and the clock moves with it from 20:55:00 to 20:55:01.
    const int status = run(
        "# set-up\n"
        "prefs.int lives 3\n"
        "prefs.string name two words here\n"
        "clock 2026-12-23T20:55:00Z\n"
        "\n"
        "start\n"
        "frames 59\n"
        "expect frame == 60\n"
        "expect utc == 2026-12-23T20:55:01Z\n"
        "expect prefs.name == two words here\n"
        "expect never absent\n"
        "dump first\n"
        "dump\n");
    EXPECT_EQ(status, 0) << mErrors.str();
    EXPECT_EQ(mStarts, 1);
    const auto d = dumps();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["label"], "first");
    EXPECT_EQ(d[0]["frame"], 60);
    EXPECT_NEAR(d[0]["game_time"].get<double>(), 1.0, 1e-4);
    EXPECT_EQ(d[0]["prefs"]["lives"], 3);
    EXPECT_EQ(d[0]["probe"]["roots"], 1);
    EXPECT_FALSE(d[0].contains("never"));
    EXPECT_EQ(d[0]["log"], json::array({"[FocusSaver] started"}));
    EXPECT_EQ(d[1]["log"], json::array());  // only the lines since the previous dump
    EXPECT_FALSE(d[1].contains("label"));
}

TEST_F(SimHarnessTest, AScriptThatDoesNotParseRunsNothing) {
    const int status =
        run("start\nframes many\nbogus 1 2\nexpect frame =~ 3\nexpect a..b == 1\nframes 1 2\nscreenshot x.jpg\n"
            "tz 2:00\nscreen 0 720\nclock yesterday\nexpect frame absent 3\nscreen 100000 10\nwait 1e12\n"
            "wait_until frame == 3 1e300\nclock_advance -1e15\nsetting NOPE 1\n");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(mStarts, 0);
    const std::string errors = mErrors.str();
    for (const char* line : {"t.sim:2:", "t.sim:3: unknown command 'bogus'", "t.sim:4: unknown operator", "t.sim:5:",
                             "t.sim:6: frames takes 1 arguments, not 2", "t.sim:7: a screenshot is a .png file",
                             "t.sim:8: '2:00' is not an offset", "t.sim:9: '0' is not at least 1",
                             "t.sim:10: 'yesterday' is not an ISO-8601", "t.sim:11: absent takes no value",
                             "t.sim:12: a screen side is at most 8192 pixels", "t.sim:13: '1e12' seconds is more than a year",
                             "t.sim:14: '1e300' seconds is more than a year",
                             "t.sim:15: '-1e15' seconds is more than a year", "t.sim:16: no build setting NOPE"}) {
        EXPECT_NE(errors.find(line), std::string::npos) << line << " in\n" << errors;
    }
}

TEST_F(SimHarnessTest, IncludedScriptsRunInPlaceAndNameTheirOwnLines) {
    // The prelude includes a further file, and common/go.sim is looked up from the prelude's
    // folder s. The start gives frame 1 and two more give the 3 that main.sim expects.
    const std::pair<std::string, std::string> prelude{"s/prelude.sim", "clock 2026-12-23T20:55:00Z\ninclude common/go.sim\n"};
    const std::pair<std::string, std::string> go{"s/common/go.sim", "start\nframes 2\n"};
    EXPECT_EQ(runFiles({{"s/main.sim", "include prelude.sim\nexpect frame == 3\nexpect utc == 2026-12-23T20:55:00Z\n"},
                        prelude, go}),
              0)
        << mErrors.str();
    EXPECT_EQ(mStarts, 1);

    EXPECT_EQ(runFiles({{"s/main.sim", "include prelude.sim\ninclude common/check.sim\nframes 1\n"}, prelude, go,
                        {"s/common/check.sim", "# checks\nexpect frame == 99\n"}}),
              1);
    EXPECT_EQ(mErrors.str(), (mFolder / "s/common/check.sim").string() + ":2: expect failed: frame is 3, expected == 99\n");
}

TEST_F(SimHarnessTest, AnIncludeThatCannotBeReadFailsTheScriptBeforeItRuns) {
    // The first of the Files is the script that is run; the others are there to be included.
    struct Case {
        const char* What;
        std::vector<std::pair<std::string, std::string>> Files;
        const char* Error;  // the start of the message, after the folder
    };
    const std::vector<Case> cases = {
        {"a missing file", {{"main.sim", "start\ninclude nowhere.sim\n"}}, "main.sim:2: cannot read the included file"},
        {"no file named", {{"main.sim", "start\ninclude\n"}}, "main.sim:2: include names no file"},
        {"a file that includes itself", {{"main.sim", "start\ninclude main.sim\n"}},
         "main.sim:2: the included file includes itself"},
        {"a cycle through another file", {{"main.sim", "include b/b.sim\n"}, {"b/b.sim", "start\ninclude ../main.sim\n"}},
         "b/b.sim:2: the included file includes itself"},
        {"a bad line in an included file", {{"main.sim", "start\ninclude b.sim\n"}, {"b.sim", "\nbogus 1\n"}},
         "b.sim:2: unknown command 'bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Includes are read along with the script, so a bad one gives the status of a script that
        // does not parse, and a start standing before it has no effect.
        EXPECT_EQ(runFiles(c.Files), 2);
        // rfind from position 0 can match at the very beginning and nowhere else, so this tests
        // for a prefix. Joining the message to the folder as if it were a path gives the full file
        // name that it starts with.
        EXPECT_EQ(mErrors.str().rfind((mFolder / c.Error).string(), 0), 0u) << mErrors.str();
        EXPECT_EQ(mStarts, 0);
    }
}

TEST_F(SimHarnessTest, ASettingLineReachesTheBuildSettingsOfEveryStart) {
    std::vector<std::string> seen;
    // Replaces the fixture's composition, so mStarts stays at 0 here and seen gets one entry per
    // start instead.
    mRegistry.SetComposition([&seen](World& world, const LaunchSettings&) {
        seen.push_back(world.Service<Settings>().Get("DEBUG_PANELS"));
    });
    // The line is given once, before start, and still holds after kill and restart.
    EXPECT_EQ(run("setting DEBUG_PANELS 1\nstart\nkill\nrestart\n"), 0) << mErrors.str();
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "1"}));
    // A new harness begins with the default 0 again. The setting changed between kill and restart
    // is picked up by the restart, which adds "0" and then "on" to the two entries of the first
    // run.
    EXPECT_EQ(run("start\nkill\nsetting DEBUG_PANELS on\nrestart\n"), 0) << mErrors.str();
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "1", "0", "on"})) << "each run starts from the build's defaults";
}

TEST_F(SimHarnessTest, AFailedExpectStopsTheRunWithItsLineAndReason) {
    // Only the frame run by start has passed, so frame is 1. The dump after the failed line is not
    // reached, which is why the output stays empty.
    const int status = run("start\nexpect frame == 5\ndump\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(mErrors.str(), "t.sim:2: expect failed: frame is 1, expected == 5\n");
    EXPECT_TRUE(mOut.str().empty());
}

TEST_F(SimHarnessTest, CommandsOutOfTheirPhaseCannotAct) {
    // These scripts all parse, so they fail with 1 while running and not with 2 beforehand. In the
    // wait_until case the timeout of one second allows 60 frames after the first, which ends at
    // frame 61.
    const struct {
        const char* Script;
        const char* Error;
    } cases[] = {
        {"frames 1\n", "t.sim:1: frames needs a running application"},
        {"start\nprefs.int a 1\n", "t.sim:2: prefs.int must come before start"},
        {"start\nstart\n", "t.sim:2: start must come before start"},
        {"start\nkill\nstart\n", "t.sim:3: the application was started already"},
        {"restart\n", "t.sim:1: restart needs an application that was started"},
        {"start\npress nothing/here\n", "t.sim:2: no object at 'nothing/here'"},
        {"start\nwait_until frame >= 100 1\n", "t.sim:2: still not true after 1 s: frame is 61"},
        {"start\nscreenshot a.png\n", "t.sim:2: this build cannot draw screenshots"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.Script), 1) << c.Script;
        EXPECT_EQ(mErrors.str().rfind(c.Error, 0), 0u) << c.Script << " gave " << mErrors.str();
    }
}

TEST_F(SimHarnessTest, QuitSavesThroughTheFocusLossAndKillDoesNot) {
    // The first life reaches frame 10 and is killed, so nothing is saved. Frames count from 1
    // again after the restart, and four more make 5, which quit saves. While no application runs
    // there are no prefs to see. The third life reads the 5 and saves 30 when the focus is lost.
    // The final wait has a timeout of 0 and passes because its condition holds already.
    EXPECT_EQ(run("start\nframes 9\nkill\nrestart\nexpect prefs.saved_frame absent\n"
                  "frames 4\nquit\nexpect prefs absent\nrestart\nexpect prefs.saved_frame == 5\n"
                  "expect frame == 1\nwait_until frame == 30\nfocus lost\nexpect prefs.saved_frame == 30\n"
                  "wait_until never absent 0\n"),
              0)
        << mErrors.str();
    EXPECT_EQ(mStarts, 3);
}

TEST_F(SimHarnessTest, WaitRunsGameTimeAndClockAdvanceMovesOnlyTheWallClock) {
    // Two seconds are 120 frames after the one from start, hence 121. Advancing the clock by 3600
    // seconds runs no frame but moves 20:55:02 to 21:55:02. The time zone does not shift utc.
    EXPECT_EQ(run("tz +02:00\nclock 2026-12-23T20:55:00Z\nstart\nwait 2\nexpect frame == 121\n"
                  "clock_advance 3600\nexpect frame == 121\nexpect utc == 2026-12-23T21:55:02Z\n"),
              0)
        << mErrors.str();
}

TEST_F(SimHarnessTest, TheApplicationAddsCommandsWithTheirPhaseAndKeepsItsOwnNames) {
    std::vector<std::string> seen;
    // The first callback checks the arguments while the script is parsed and the second carries
    // the command out. A value outside the choice therefore refuses the whole script.
    mRegistry.AddCommand("online", {SimPhase::Anytime, 1, 1, false, [](const SimArgs& a) { a.Choice(0, {"true", "false"}); },
                                    [&](SimHarness&, const SimArgs& a) -> std::optional<json> {
                                        seen.push_back("online " + a.Text(0));
                                        return std::nullopt;
                                    }});
    // Without a check callback, an argument such as here is passed on as it stands. The words "own
    // tap" in the record prove that this handler was the one that ran.
    mRegistry.AddCommand("tap", {SimPhase::DuringPlay, 1, 1, false, nullptr,
                                 [&](SimHarness&, const SimArgs& a) -> std::optional<json> {
                                     seen.push_back("own tap " + a.Text(0));
                                     return std::nullopt;
                                 }});
    EXPECT_EQ(run("online maybe\n"), 2);
    // An Anytime command works before start and after it, while tap, being DuringPlay, follows
    // start.
    EXPECT_EQ(run("online false\nstart\nonline true\ntap here\n"), 0) << mErrors.str();
    EXPECT_EQ(seen, (std::vector<std::string>{"online false", "online true", "own tap here"}));
}

TEST_F(SimHarnessTest, InteractiveModeAnswersEveryCommandWithOneLine) {
    SimOptions options;
    options.DataFolder = mFolder;
    SimHarness harness(mRegistry, options);
    // Seven lines give five replies, since the blank line and the comment are not answered. Unlike
    // in a script, a failure does not end the session: the last frames 1 still runs.
    std::istringstream in("start\n\n# comment\nframes x\nexpect frame == 2\ndump hi\nframes 1\n");
    std::ostringstream out;
    // The status tells of the trouble on the way, although the last command succeeded.
    EXPECT_EQ(harness.RunInteractive(in, out), 2);
    std::istringstream lines(out.str());
    std::vector<json> replies;
    for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
    ASSERT_EQ(replies.size(), 5u);
    EXPECT_EQ(replies[0], json({{"ok", true}}));
    EXPECT_EQ(replies[1]["ok"], false);
    // A line that does not parse is named by its number, counting the skipped lines. The failed
    // expect in the next reply comes without one.
    EXPECT_EQ(replies[1]["error"], "line 4: 'x' is not a whole number");
    EXPECT_EQ(replies[2]["error"], "expect failed: frame is 1, expected == 2");
    EXPECT_EQ(replies[3]["label"], "hi");
    EXPECT_EQ(replies[4], json({{"ok", true}}));
}

}  // namespace
}  // namespace engine
