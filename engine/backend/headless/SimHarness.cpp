/*
 * Turns lines of text into actions on a headless application, and its state into JSON. RunLine
 * parses a line against the registry, checks its phase and calls the command's handler, which acts
 * through the backend's World, input and clock. Locale, screen, setting overrides and the open
 * preferences store are held here while no application runs, and startApplication hands them over.
 * Log lines gather in a list under a mutex until a consuming snapshot clears it. Failures travel
 * as SimError up to RunScript or Reply, which turn them into an exit status or a JSON answer.
 */
#include "engine/backend/headless/SimHarness.h"

#include "engine/backend/PlatformServices.h"
#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SnapshotQuery.h"
#include "engine/backend/headless/TextsSnapshot.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/device/Settings.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace engine {
namespace {

using nlohmann::json;

// Visits the variant with one generic lambda, so each stored type becomes the JSON type that
// matches it and a number is not turned into text.
json prefValue(const PrefValue& value) {
    return std::visit([](const auto& v) { return json(v); }, value);
}

// "±HH:MM" as a time span.
TimeSpan parseOffset(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    char sign = 0;
    char colon = 0;
    char extra = 0;
    // Exactly four conversions must succeed: a fifth means text after the minutes. The length test
    // insists on two-digit fields, so "+5:30", five characters long, is refused although it scans.
    if (std::sscanf(text.c_str(), "%c%2d%c%2d%c", &sign, &hours, &colon, &minutes, &extra) != 4 ||
        (sign != '+' && sign != '-') || colon != ':' || text.size() != 6 || hours > 14 || minutes > 59) {
        throw SimError(fmt::format("'{}' is not an offset ±HH:MM", text));
    }
    // The sign is applied to the whole span, so the minutes follow it too: "-03:30" gives 3 * 60 +
    // 30 = 210 minutes, then -210.
    const TimeSpan span = TimeSpan::FromMinutes(hours * 60 + minutes);
    return sign == '-' ? -span : span;
}

// Used both to check the argument when a script is read and to fetch it when the command runs, so
// the two cannot disagree on what is valid.
DateTime parseClock(const std::string& text) {
    auto date = DateTime::ParseIso8601(text);
    if (!date) throw SimError(fmt::format("'{}' is not an ISO-8601 date and time", text));
    return *date;
}

// An expect-style condition: PATH OP [VALUE].
void checkCondition(const SimArgs& args, std::size_t valueIndex) {
    // The path is judged by its form alone, because no snapshot exists yet when a script is read.
    if (auto error = SnapshotQuery::PathError(args.Text(0))) throw SimError(*error);
    const std::string& op = args.Text(1);
    if (!SnapshotQuery::IsOperator(op)) throw SimError(fmt::format("unknown operator '{}'", op));
    // Only a missing value is caught here; the callers refuse a surplus one after "absent", since
    // they differ in what may follow the operator.
    if (op != "absent" && !args.Has(valueIndex)) throw SimError(fmt::format("'{}' needs a value", op));
}

// A command handler that has no reply.
template <class F>
auto act(F f) {
    // The handler is captured by value because the returned lambda is stored in the registry and
    // outlives this call.
    return [f](SimHarness& harness, const SimArgs& args) -> std::optional<json> {
        f(harness, args);
        return std::nullopt;
    };
}

// Whether the path names an object when inactive ones count too (to tell hidden from missing).
bool findInactive(const World& world, std::string_view path) {
    // Holds the objects that match the path so far. For "Menu/Play" it goes from the roots to
    // every object named Menu, then to every Play beneath one of those.
    std::vector<const GameObject*> level(world.Roots().begin(), world.Roots().end());
    bool first = true;  // the first name is looked for in the whole tree, the next ones below
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        std::vector<const GameObject*> stack;
        for (const GameObject* o : level) {
            if (first) {
                stack.push_back(o);
            } else {
                // Later names start from the children, so an object cannot match two successive
                // names of the path by itself.
                stack.insert(stack.end(), o->Children().begin(), o->Children().end());
            }
        }
        std::vector<const GameObject*> found;
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            if (o->Name() == name) found.push_back(o);
            // Descends below matches as well, so a name may lie at any depth. Nested matches can
            // bring an object in twice, which costs time but does not change the answer.
            stack.insert(stack.end(), o->Children().begin(), o->Children().end());
        }
        if (found.empty()) return false;
        level = std::move(found);
        first = false;
    }
    return true;
}

// Rounds up, so a span is never cut short: 0.51 s at 60 fps is 30.6, hence 31 frames. The small
// subtraction keeps a product that lands a hair above a whole number from costing an extra frame;
// zero seconds give 0.
std::int64_t framesFor(double seconds, int fps) {
    return static_cast<std::int64_t>(std::ceil(seconds * fps - 1e-9));
}

}  // namespace

// The backend's arguments are read from mOptions after options was moved into it, which relies on
// mOptions being declared before mBackend.
SimHarness::SimHarness(SimRegistry& registry, SimOptions options)
    : mRegistry(registry), mOptions(std::move(options)), mBackend(mOptions.Fps, mOptions.Seed) {
    if (!mOptions.OpenPrefs) {
        mOptions.OpenPrefs = [](const std::filesystem::path& folder) -> std::unique_ptr<IPrefs> {
            return SqlitePrefs::OpenIn(folder);
        };
    }
    // Must come after the application has registered its own commands, because names already
    // present are skipped.
    registerGenericCommands();
    if (std::none_of(mRegistry.SnapshotSections().begin(), mRegistry.SnapshotSections().end(),
                     [](const auto& section) { return section.first == "texts"; })) {
        mRegistry.AddSnapshotSection("texts", &TextsSnapshot::Section);
    }
    // The lock is shared with Snapshot, which copies and clears the same list.
    mLogListener = Log::AddListener([this](LogLevel, std::string_view line) {
        std::lock_guard lock(mLogMutex);
        mLogLines.emplace_back(line);
    });
}

// The application is ended while the listener and the list still exist. The listener must then go
// before the members are destroyed, as it writes to them through this.
SimHarness::~SimHarness() {
    if (mBackend.IsRunning()) mBackend.Kill();
    Log::RemoveListener(mLogListener);
}

World& SimHarness::GetWorld() {
    if (!mBackend.IsRunning()) throw SimError("the application is not running");
    return mBackend.GetWorld();
}

// GetWorld is called for its check alone: it throws SimError when no application runs.
void SimHarness::RunFrames(int count) {
    GetWorld();
    mBackend.Frames(count);
}

// The store is opened on first use while stopped and then kept, so successive prefs commands write
// to one object. The reference is good only until the next start, which gives the store away.
IPrefs& SimHarness::Prefs() {
    if (mBackend.IsRunning()) {
        World& world = mBackend.GetWorld();
        if (!world.HasService<IPrefs>()) throw SimError("the application has no preferences store");
        return world.Service<IPrefs>();
    }
    if (!mStoredPrefs) mStoredPrefs = mOptions.OpenPrefs(mOptions.DataFolder);
    return *mStoredPrefs;
}

// Both commands share one test: start needs mEverStarted to be false and restart needs it to be
// true, so any mismatch is an error.
void SimHarness::startApplication(bool restart) {
    if (mEverStarted != restart) {
        throw SimError(restart ? "restart needs an application that was started and ended"
                               : "the application was started already; use restart after kill or quit");
    }
    if (!mRegistry.GetComposition()) throw SimError("no composition is registered");
    // Set before the backend starts, so once an attempt has got this far only restart is accepted,
    // even if the start itself throws. A missing composition leaves the flag as it was.
    mEverStarted = true;
    // Ownership leaves mStoredPrefs here, so the harness does not keep a second store open beside
    // the application's. After the application ends, Prefs opens the folder afresh.
    std::unique_ptr<IPrefs> prefs = std::move(mStoredPrefs);
    if (prefs) prefs->Save();
    LaunchSettings launch{mOptions.DataFolder, mOptions.Package, mOptions.SettingOverrides, true, mOptions.Identity};
    // The order matters: screen, device and platform services are in place before the composition
    // runs, so it can use them. The lambda captures locals by reference and moves prefs out, so it
    // must run once, within this call.
    mBackend.Start([this, &prefs, &launch](World& world) {
        world.Static<Screen>().Set(mScreen.Width, mScreen.Height, mScreen.Dpi);
        auto device = std::make_unique<ScriptedDevice>();
        device->LocaleValue = mLocale;
        device->ScreenValue = mScreen;
        device->Folder = mOptions.DataFolder;
        device->Version = DesktopDevice::VersionOfBuild();
        device->Identifier = mOptions.Identity.ApplicationId;
        world.ProvideService<IDevice>(std::move(device));
        PlatformServices::Provide(world, launch, prefs ? std::move(prefs) : mOptions.OpenPrefs(mOptions.DataFolder));
        mRegistry.GetComposition()(world, launch);
    });
}

// The frame, times and sections appear only while an application runs; "log" is present in either
// case. With consumeLog false the call neither clears the log nor calls the dump listeners, so
// conditions can be tested repeatedly without disturbing the next dump.
json SimHarness::Snapshot(const std::string* label, bool consumeLog) {
    json snapshot = json::object();
    if (label != nullptr) snapshot["label"] = *label;
    if (mBackend.IsRunning()) {
        World& world = mBackend.GetWorld();
        snapshot["frame"] = world.GetTime().FrameCount();
        snapshot["game_time"] = world.GetTime().GameTime();
        snapshot["utc"] = world.Clock().UtcNow().ToIso8601();
        for (const auto& [name, section] : mRegistry.SnapshotSections()) {
            json value = section(world);
            // A section that answers null is left out entirely rather than shown as a null value.
            if (!value.is_null()) snapshot[name] = std::move(value);
        }
        if (consumeLog) {
            for (const auto& listener : mRegistry.DumpListeners()) listener(world);
        }
    }
    // While stopped, preferences are shown only if a command has already opened them, so taking a
    // snapshot does not open the store.
    if (mBackend.IsRunning() || mStoredPrefs) {
        json prefs = json::object();
        for (const auto& [key, value] : Prefs().Entries()) prefs[key] = prefValue(value);
        snapshot["prefs"] = std::move(prefs);
    }
    // Locked only now, after sections and listeners have run: the log listener takes the same
    // mutex, so a section that logs would otherwise block. Lines they log are thus part of this
    // snapshot.
    std::lock_guard lock(mLogMutex);
    snapshot["log"] = mLogLines;
    if (consumeLog) mLogLines.clear();
    return snapshot;
}

// "absent" has no value, so its time-out moves up one place: "PATH absent 5" has it at index 2,
// "PATH OP VALUE 5" at index 3.
void SimHarness::waitUntil(const SimArgs& args) {
    const std::string& path = args.Text(0);
    const std::string& op = args.Text(1);
    const bool absent = op == "absent";
    const std::string value = absent ? std::string() : args.Text(2);
    const std::size_t timeoutIndex = absent ? 2 : 3;
    const double timeout = args.Has(timeoutIndex) ? args.Seconds(timeoutIndex) : WAIT_UNTIL_TIMEOUT;
    const std::int64_t limit = framesFor(timeout, mOptions.Fps);
    std::optional<std::string> failure;
    // Checks before running a frame, so a condition that already holds costs none. The default 30
    // s at 60 fps allows 1800 frames and 1801 checks; a time-out of 0 checks once.
    for (std::int64_t frame = 0;; ++frame) {
        failure = SnapshotQuery::Check(Snapshot(nullptr, false), path, op, value);
        if (!failure) return;
        if (frame == limit) break;
        RunFrames(1);
    }
    throw SimError(fmt::format("still not true after {} s: {}", timeout, *failure));
}

// Each report gets a frame of its own, so the application sees the finger down before it sees it
// lifted.
void SimHarness::Tap(Vec2 position) {
    Input& input = GetWorld().GetInput();
    input.TouchDown(0, position);
    RunFrames(1);
    input.TouchUp(0, position);
    RunFrames(1);
}

// Takes frames + 2 frames in all: one after the touch, one for each move and one after the
// release, so the default of 10 runs 12. The last move is already at t = 1, and the release
// happens at that same spot.
void SimHarness::gesture(int frames, const std::function<void(Input&, TouchReport, float)>& place) {
    Input& input = GetWorld().GetInput();
    place(input, &Input::TouchDown, 0.0f);
    RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        place(input, &Input::TouchMove, static_cast<float>(i) / static_cast<float>(frames));
        RunFrames(1);
    }
    place(input, &Input::TouchUp, 1.0f);
    RunFrames(1);
}

void SimHarness::drag(const SimArgs& args) {
    const Vec2 from{static_cast<float>(args.Number(0)), static_cast<float>(args.Number(1))};
    const Vec2 to{static_cast<float>(args.Number(2)), static_cast<float>(args.Number(3))};
    Drag(from, to, args.Has(4) ? args.Positive(4) : GESTURE_FRAMES);
}

void SimHarness::Drag(Vec2 from, Vec2 to, int frames) {
    // The report is a pointer to an Input method, so one lambda serves for down, move and up;
    // finger 0 is used throughout.
    gesture(frames, [&](Input& input, TouchReport report, float t) { (input.*report)(0, Vec2::Lerp(from, to, t)); });
}

void SimHarness::pinch(const SimArgs& args) {
    const Vec2 centre{static_cast<float>(args.Number(0)), static_cast<float>(args.Number(1))};
    const float from = static_cast<float>(args.NonNegative(2));
    const float to = static_cast<float>(args.NonNegative(3));
    // The given distances are between the fingers, so each stands half of it from the centre, left
    // and right. From 100 to 200 pixels, t = 0.5 gives 150, which puts the fingers 75 to either
    // side.
    gesture(args.Has(4) ? args.Positive(4) : GESTURE_FRAMES, [&](Input& input, TouchReport report, float t) {
        const Vec2 half{Lerp(from, to, t) * 0.5f, 0.0f};
        (input.*report)(0, centre - half);
        (input.*report)(1, centre + half);
    });
}

// Goes through the tests a player's eye and finger would, from existence to what lies on top, so
// that each failure has its own reason. Only then does it tap, through the same input as any other
// touch.
void SimHarness::press(const std::string& path) {
    World& world = GetWorld();
    GameObject* object = world.FindPath(path);
    if (object == nullptr) {
        // The second search includes inactive objects and serves only to choose the message.
        throw SimError(findInactive(world, path) ? fmt::format("'{}' is hidden (inactive)", path)
                                                 : fmt::format("no object at '{}'", path));
    }
    auto* button = object->GetComponent<Selectable>();
    auto* rect = object->GetComponent<RectTransform>();
    if (button == nullptr || rect == nullptr) throw SimError(fmt::format("'{}' is not a UI button", path));
    // An active button still counts as hidden when its canvas groups bring its alpha to zero.
    if (!button->IsActiveAndEnabled() || CanvasGroup::GroupAlpha(*object) <= 0.0f) {
        throw SimError(fmt::format("'{}' is hidden", path));
    }
    if (!button->IsInteractable()) throw SimError(fmt::format("'{}' is not interactable", path));
    const Vec2 centre = rect->ScreenRect().Center();
    const Screen& screen = world.Static<Screen>();
    // Only the centre must be on the screen, as that is the point tapped; a button partly outside
    // can still be pressed.
    if (!Rect{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}.Contains(centre)) {
        throw SimError(fmt::format("'{}' is off the screen", path));
    }
    const GameObject* hit = world.GetInput().HitTest(centre).Object;
    // The topmost hit must be the object itself, so a hit on one of its own children is reported
    // as covered too.
    if (hit != object) {
        throw SimError(fmt::format("'{}' is covered by '{}'", path, hit != nullptr ? hit->Name() : std::string("nothing")));
    }
    Tap(centre);
}

// The phase is tested here and not during parsing, because it depends on what earlier lines did. A
// misplaced command in a script therefore fails when it runs, with status 1.
std::optional<json> SimHarness::RunLine(int number, std::string_view text) {
    auto line = SimScript::ParseLine(mRegistry, number, text);
    if (!line) return std::nullopt;
    const SimCommandSpec& spec = *line->Spec;
    if (spec.Phase == SimPhase::BeforeStart && IsRunning()) {
        throw SimError(fmt::format("{} must come before start (or after kill / quit)", line->Name));
    }
    if (spec.Phase == SimPhase::DuringPlay && !IsRunning()) {
        throw SimError(fmt::format("{} needs a running application (start first)", line->Name));
    }
    try {
        return spec.Run(*this, line->Args);
    } catch (const SimError&) {
        // Rethrown unchanged, since it already carries a reason for the user; other exceptions get
        // the command's name in front and become SimError, the one type the callers handle.
        throw;
    } catch (const std::exception& e) {
        throw SimError(fmt::format("{} failed: {}", line->Name, e.what()));
    }
}

int SimHarness::RunScript(std::istream& script, const std::string& name, std::ostream& out, std::ostream& errors) {
    std::vector<SimSourceLine> source;
    // An expansion error does not stop the reading, so the lines that were gathered are still
    // checked and more mistakes are reported in one go.
    bool malformed = !SimScript::Expand(script, name, source, errors);
    std::vector<SimSourceLine> lines;
    for (SimSourceLine& line : source) {
        try {
            // The parsed result is used only to drop blank and comment lines. The line is moved
            // after parsing has succeeded, so the handler below can still read its file and
            // number.
            if (SimScript::ParseLine(mRegistry, line.Number, line.Text)) lines.push_back(std::move(line));
        } catch (const SimError& e) {
            errors << line.File << ':' << line.Number << ": " << e.what() << '\n';
            malformed = true;
        }
    }
    if (malformed) return 2;
    for (const SimSourceLine& line : lines) {
        try {
            // Parses the line a second time, now to run it. Commands without a reply write nothing
            // to out.
            if (auto reply = RunLine(line.Number, line.Text)) out << reply->dump() << '\n';
        } catch (const SimError& e) {
            errors << line.File << ':' << line.Number << ": " << e.what() << '\n';
            return 1;
        }
    }
    out.flush();
    return 0;
}

// The number counts blank lines too, so it matches the line of the input. Each reply is flushed at
// once, because the other side may be waiting for it before it sends more.
int SimHarness::RunInteractive(std::istream& in, std::ostream& out) {
    int status = 0;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (auto reply = Reply(number, text, status)) out << reply->dump() << std::endl;
    }
    return status;
}

std::optional<nlohmann::json> SimHarness::Reply(int number, std::string_view text, int& status) {
    try {
        // Parsed here first only to tell the two kinds of failure apart: an error from this call
        // reaches the outer handler as status 2, while one from RunLine is caught inside as status
        // 1.
        auto parsed = SimScript::ParseLine(mRegistry, number, text);
        if (!parsed) return std::nullopt;
        try {
            auto answer = RunLine(number, text);
            return answer ? std::move(*answer) : json{{"ok", true}};
        } catch (const SimError& e) {
            // Raises the status without lowering it, so an earlier 2 survives a later failed
            // command.
            status = std::max(status, 1);
            return json{{"ok", false}, {"error", e.what()}};
        }
    } catch (const SimError& e) {
        status = 2;
        return json{{"ok", false}, {"error", fmt::format("line {}: {}", number, e.what())}};
    }
}

void SimHarness::registerGenericCommands() {
    using P = SimPhase;
    // One row a command: its phase, its arity, whether its last argument takes the rest of the
    // line, the check of its arguments when the script is read and what it does.
    struct Row final {
        const char* Name;
        SimPhase Phase;
        std::size_t MinArgs;
        std::size_t MaxArgs;
        bool RestOfLine;
        // Plain function pointers accept only lambdas without captures, which lets one static
        // table serve any harness; the harness is passed in as an argument instead.
        void (*Validate)(const SimHarness&, const SimArgs&);
        void (*Act)(SimHarness&, const SimArgs&);
        /// For a command whose reply is a value of its own.
        std::optional<json> (*Reply)(SimHarness&, const SimArgs&) = nullptr;
    };
    static const Row ROWS[] = {
        {"prefs.int", P::BeforeStart, 2, 2, false,
         [](const SimHarness&, const SimArgs& a) { a.Int(1); },
         [](SimHarness& h, const SimArgs& a) { h.Prefs().SetInt(a.Text(0), a.Int(1)); }},
        {"prefs.float", P::BeforeStart, 2, 2, false,
         [](const SimHarness&, const SimArgs& a) { a.Number(1); },
         [](SimHarness& h, const SimArgs& a) {
             h.Prefs().SetFloat(a.Text(0), static_cast<float>(a.Number(1)));
         }},
        {"prefs.string", P::BeforeStart, 2, 2, true, nullptr,
         [](SimHarness& h, const SimArgs& a) { h.Prefs().SetString(a.Text(0), a.Text(1)); }},
        {"prefs.delete", P::BeforeStart, 1, 1, false, nullptr,
         [](SimHarness& h, const SimArgs& a) { h.Prefs().DeleteKey(a.Text(0)); }},
        {"clock", P::BeforeStart, 1, 1, false,
         [](const SimHarness&, const SimArgs& a) { parseClock(a.Text(0)); },
         [](SimHarness& h, const SimArgs& a) { h.mBackend.Clock().Set(parseClock(a.Text(0))); }},
        {"tz", P::BeforeStart, 1, 1, false,
         [](const SimHarness&, const SimArgs& a) { parseOffset(a.Text(0)); },
         [](SimHarness& h, const SimArgs& a) {
             h.mBackend.Clock().SetOffset(parseOffset(a.Text(0)));
         }},
        {"locale", P::BeforeStart, 1, 3, false, nullptr,
         [](SimHarness& h, const SimArgs& a) {
             // Replaces all three parts, so "locale fr" leaves the other two empty rather than
             // keeping the default "US".
             h.mLocale = {a.Text(0), a.Has(1) ? a.Text(1) : "", a.Has(2) ? a.Text(2) : ""};
         }},
        {"screen", P::BeforeStart, 2, 3, false,
         [](const SimHarness&, const SimArgs& a) {
             // Positive throws for zero, negative and non-whole sides before the comparison with
             // the limit is made.
             if (a.Positive(0) > MAX_SCREEN_SIDE || a.Positive(1) > MAX_SCREEN_SIDE) {
                 throw SimError(fmt::format("a screen side is at most {} pixels", MAX_SCREEN_SIDE));
             }
             if (a.Has(2) && a.Number(2) <= 0) throw SimError("the density must be positive");
         },
         [](SimHarness& h, const SimArgs& a) {
             // Only stored here; the application receives the screen at the next start. Without a
             // third argument the earlier density stays.
             h.mScreen.Width = a.Int(0);
             h.mScreen.Height = a.Int(1);
             if (a.Has(2)) h.mScreen.Dpi = static_cast<float>(a.Number(2));
         }},
        // A build setting for the next start, as `--set KEY=VALUE` would give it.
        {"setting", P::BeforeStart, 2, 2, true,
         [](const SimHarness& h, const SimArgs& a) {
             if (!Settings(h.mOptions.Identity.Settings).IsKnown(a.Text(0))) {
                 throw SimError("no build setting " + a.Text(0));
             }
         },
         [](SimHarness& h, const SimArgs& a) {
             // Appended and not removed after a start, so the override also applies to later
             // restarts.
             h.mOptions.SettingOverrides.push_back(a.Text(0) + "=" + a.Text(1));
         }},
        {"start", P::BeforeStart, 0, 0, false, nullptr,
         [](SimHarness& h, const SimArgs&) { h.startApplication(false); }},
        {"restart", P::BeforeStart, 0, 0, false, nullptr,
         [](SimHarness& h, const SimArgs&) { h.startApplication(true); }},
        {"frames", P::DuringPlay, 1, 1, false,
         [](const SimHarness&, const SimArgs& a) { a.Positive(0); },
         [](SimHarness& h, const SimArgs& a) { h.RunFrames(a.Int(0)); }},
        {"wait", P::DuringPlay, 1, 1, false,
         [](const SimHarness&, const SimArgs& a) { a.Seconds(0); },
         [](SimHarness& h, const SimArgs& a) {
             const double seconds = a.Seconds(0);
             World& world = h.GetWorld();
             const double until = world.GetTime().GameTime() + seconds;
             // Game time stands still at time scale 0; a wait must not last for ever.
             const std::int64_t limit = framesFor(std::max(seconds * 100.0, 600.0), h.mOptions.Fps);
             // Counts game time but limits frames: a wait of 2 s allows max(200, 600) = 600 s of
             // frames, 36000 at 60 fps, and 10 s allows 60000. The small tolerance keeps rounding
             // in the summed game time from adding a frame.
             for (std::int64_t i = 0; world.GetTime().GameTime() + 1e-6 < until; ++i) {
                 if (i == limit) throw SimError("game time stands still (time scale 0?)");
                 h.RunFrames(1);
             }
         }},
        {"wait_until", P::DuringPlay, 2, 4, false,
         [](const SimHarness&, const SimArgs& a) {
             // The general check lets "absent" through with extra arguments, so the count is
             // tested here: only a time-out may follow it, making three arguments at most.
             checkCondition(a, 2);
             const bool absent = a.Text(1) == "absent";
             if (absent && a.Size() > 3) throw SimError("absent takes no value");
             const std::size_t timeout = absent ? 2 : 3;
             if (a.Has(timeout)) a.Seconds(timeout);
         },
         [](SimHarness& h, const SimArgs& a) { h.waitUntil(a); }},
        {"clock_advance", P::Anytime, 1, 1, false,
         [](const SimHarness&, const SimArgs& a) { a.SignedSeconds(0); },
         [](SimHarness& h, const SimArgs& a) {
             // Moves the wall clock alone and runs no frame, so a running application notices at
             // its next one.
             h.mBackend.Clock().Advance(TimeSpan::FromSeconds(a.SignedSeconds(0)));
         }},
        {"tap", P::DuringPlay, 2, 2, false,
         [](const SimHarness&, const SimArgs& a) {
             a.Number(0);
             a.Number(1);
         },
         [](SimHarness& h, const SimArgs& a) {
             h.Tap({static_cast<float>(a.Number(0)), static_cast<float>(a.Number(1))});
         }},
        {"drag", P::DuringPlay, 4, 5, false,
         [](const SimHarness&, const SimArgs& a) {
             for (std::size_t i = 0; i < 4; ++i) a.Number(i);
             if (a.Has(4)) a.Positive(4);
         },
         [](SimHarness& h, const SimArgs& a) { h.drag(a); }},
        {"pinch", P::DuringPlay, 4, 5, false,
         [](const SimHarness&, const SimArgs& a) {
             a.Number(0);
             a.Number(1);
             a.NonNegative(2);
             a.NonNegative(3);
             if (a.Has(4)) a.Positive(4);
         },
         [](SimHarness& h, const SimArgs& a) { h.pinch(a); }},
        {"press", P::DuringPlay, 1, 1, false, nullptr,
         [](SimHarness& h, const SimArgs& a) { h.press(a.Text(0)); }},
        {"back", P::DuringPlay, 0, 0, false, nullptr,
         [](SimHarness& h, const SimArgs&) {
             // The back key, as a phone's back button or the desktop's Escape reports it.
             h.GetWorld().GetInput().Back();
             // The frame gives the application the chance to handle the key before the next
             // command runs.
             h.RunFrames(1);
         }},
        {"focus", P::DuringPlay, 1, 1, false,
         [](const SimHarness&, const SimArgs& a) {
             a.Choice(0, {"lost", "gained"});
         },
         [](SimHarness& h, const SimArgs& a) { h.mBackend.SetFocus(a.Text(0) == "gained"); }},
        {"kill", P::DuringPlay, 0, 0, false, nullptr,
         [](SimHarness& h, const SimArgs&) { h.mBackend.Kill(); }},
        {"quit", P::DuringPlay, 0, 0, false, nullptr,
         [](SimHarness& h, const SimArgs&) { h.mBackend.Quit(); }},
        {"dump", P::Anytime, 0, 1, true, nullptr, nullptr,
         [](SimHarness& h, const SimArgs& a) -> std::optional<json> {
             // The one generic command that consumes the log; the label pointer refers into the
             // arguments, which outlive the call.
             return h.Snapshot(a.Has(0) ? &a.Text(0) : nullptr, true);
         }},
        {"screenshot", P::DuringPlay, 1, 1, true,
         [](const SimHarness&, const SimArgs& a) {
             // The comparison is case-sensitive, so "shot.PNG" is refused.
             if (std::filesystem::path(a.Text(0)).extension() != ".png") {
                 throw SimError("a screenshot is a .png file");
             }
         },
         [](SimHarness& h, const SimArgs& a) {
             // Tested when the command runs, so a script with screenshots can still be read by a
             // build that has no screenshotter.
             if (!h.mRegistry.GetScreenshotter())
                 throw SimError("this build cannot draw screenshots");
             h.mRegistry.GetScreenshotter()(h.GetWorld(), a.Text(0));
         }},
        {"expect", P::Anytime, 2, 3, true,
         [](const SimHarness&, const SimArgs& a) {
             checkCondition(a, 2);
             if (a.Text(1) == "absent" && a.Size() > 2) throw SimError("absent takes no value");
         },
         [](SimHarness& h, const SimArgs& a) {
             // The value is empty only for "absent", since the check at reading time demands one
             // for the other operators.
             const std::string value = a.Has(2) ? a.Text(2) : std::string();
             if (auto failure = SnapshotQuery::Check(h.Snapshot(nullptr, false), a.Text(0),
                                                     a.Text(1), value)) {
                 throw SimError(fmt::format("expect failed: {}", *failure));
             }
         }},
    };
    for (const Row& row : ROWS) {
        // A command the game registered first keeps its own meaning.
        if (mRegistry.FindCommand(row.Name) != nullptr) continue;
        // The Reply pointer fills Run directly. For rows without one it is null, which leaves Run
        // empty until Act is wrapped below.
        SimCommandSpec spec{row.Phase, row.MinArgs, row.MaxArgs, row.RestOfLine, nullptr, row.Reply};
        if (row.Validate != nullptr) {
            // The check keeps a pointer to this harness inside the registry, so these commands may
            // be parsed only while the harness lives.
            spec.Validate = [this, validate = row.Validate](const SimArgs& args) { validate(*this, args); };
        }
        if (row.Act != nullptr) spec.Run = act(row.Act);
        mRegistry.AddCommand(row.Name, std::move(spec));
    }
}

}  // namespace engine
