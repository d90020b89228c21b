// The play harness behind the game's `sim` command: runs the application on the headless
// backend and drives it with commands, the way a player, the operating system or an outside
// service would — through the engine's input, focus, clock and service stand-ins, never by
// reaching into the game.
//
// A script is read whole before anything runs, so a malformed line fails the run (status 2)
// before the application starts. Running stops at the first command that cannot act or the
// first `expect` that does not hold (status 1; the line and the reason on standard error).
// In interactive mode every command gets exactly one JSON line in reply and running goes on.
//
// The harness provides the platform services a phone would: the device (a ScriptedDevice with
// the build's version, which records vibrations and opened addresses), the PlatformServices
// (package, preferences and notifications in the data folder, build settings) and the wall clock
// (the backend's ManualClock); the registered composition builds the rest on every cold start.
// Commands of the phase
// "before start" prepare the device and the stored data while no application runs;
// clock_advance also runs then (time away while the application is closed).
//
// Besides the application's sections the harness gives "texts" (TextsSnapshot), unless the
// application registers a section of that name itself.
//
// Log lines go to the console sink (standard error or a file), never to the reply stream; the
// snapshot's "log" holds the lines since the previous dump.
#pragma once

#include "engine/backend/AppIdentity.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/backend/headless/SimScript.h"
#include "engine/core/Math.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Input;

struct SimOptions final {
    int Fps = 60;
    std::uint64_t Seed = 1;
    /// The run's data folder; it must exist.
    std::filesystem::path DataFolder;
    /// The application package (folder or zip); empty: none.
    std::string Package;
    /// Who the application is: the device's application id, and the settings `setting` accepts
    /// beside the engine's.
    AppIdentity Identity;
    /// KEY=VALUE overrides of the build settings.
    std::vector<std::string> SettingOverrides;
    /// Opens the preferences store of a data folder (default: the SQLite store in it).
    std::function<std::unique_ptr<IPrefs>(const std::filesystem::path&)> OpenPrefs;
};

class SimHarness final {
public:
    /// Default time-out of wait_until, in seconds.
    static constexpr double WAIT_UNTIL_TIMEOUT = 30.0;
    /// The largest screen side `screen` accepts (a screenshot holds the whole screen in memory).
    static constexpr int MAX_SCREEN_SIDE = 8192;
    /// Frames a drag or a pinch takes when the script does not say.
    static constexpr int GESTURE_FRAMES = 10;

    /// Registers the generic commands in registry (names the application registered already
    /// keep the application's command).
    SimHarness(SimRegistry& registry, SimOptions options);
    SimHarness(const SimHarness&) = delete;
    SimHarness& operator=(const SimHarness&) = delete;
    ~SimHarness();

    /// Reads and runs a script; the exit status (0, 1 or 2). Errors go to errors as
    /// "NAME:LINE: reason"; dumps go to out, one JSON line each.
    int RunScript(std::istream& script, const std::string& name, std::ostream& out, std::ostream& errors);
    /// Runs commands line by line and answers each with one JSON line on out; the exit status
    /// when the input ends (2 if a line did not parse, else 1 if a command failed, else 0).
    int RunInteractive(std::istream& in, std::ostream& out);
    /// Runs one line: nothing for a blank or comment line, else the reply. Throws SimError.
    std::optional<nlohmann::json> RunLine(int number, std::string_view text);
    /// Runs one line of interactive mode: nothing for a blank or comment line, else its reply,
    /// a failure included; raises status as RunInteractive's exit status would be raised.
    std::optional<nlohmann::json> Reply(int number, std::string_view text, int& status);

    // --- for commands ----------------------------------------------------------------------
    HeadlessBackend& Backend() { return mBackend; }
    bool IsRunning() const { return mBackend.IsRunning(); }
    /// The running World; SimError when none runs.
    World& GetWorld();
    /// Runs frames of the harness frame rate.
    void RunFrames(int count);
    /// A tap at screen pixels (origin lower-left): the touch began, one frame, the touch ended,
    /// one frame.
    void Tap(Vec2 position);
    /// One finger down at from, moved to to over frames frames, then released, one frame.
    void Drag(Vec2 from, Vec2 to, int frames = GESTURE_FRAMES);
    /// The snapshot of this moment; with consumeLog the log lines it holds are not shown again.
    nlohmann::json Snapshot(const std::string* label, bool consumeLog);
    /// The preferences store: the running World's, or before start the one in the data folder.
    IPrefs& Prefs();

private:
    void registerGenericCommands();
    void startApplication(bool restart);
    void waitUntil(const SimArgs& args);
    using TouchReport = void (Input::*)(int, Vec2);
    /// Fingers down, moved over frames frames, up; place reports each finger at t (0 → 1).
    void gesture(int frames, const std::function<void(Input&, TouchReport, float)>& place);
    void drag(const SimArgs& args);
    void pinch(const SimArgs& args);
    void press(const std::string& path);

    SimRegistry& mRegistry;
    SimOptions mOptions;
    HeadlessBackend mBackend;
    DeviceLocale mLocale{"en", "US", ""};
    ScreenInfo mScreen;
    bool mEverStarted = false;
    std::unique_ptr<IPrefs> mStoredPrefs;  // open while no application runs

    int mLogListener = 0;
    std::mutex mLogMutex;
    std::vector<std::string> mLogLines;
};

}  // namespace engine
