// The `vellmoor` program: the game in a window, the engine demo (sandbox/demo), and the play harness.
//
//   vellmoor                    the game in a window
//   vellmoor --quit-after-first-input-frame
//                               the game in a window until the first frame in which the player
//                               can act (on the level, or on the start screen where a saved level
//                               shows it first); prints that frame's game time (cold-start
//                               measurements)
//   vellmoor --version          prints the version
//   vellmoor --quit-after-frames N
//                               the game in a window for N frames; prints the milliseconds from
//                               process start to the first frame presented
//   vellmoor demo               the engine demo in a window
//   vellmoor --headless-demo    plays a few levels without a window and prints what happened
//   vellmoor sim [...] SCRIPT   the play harness on the game (see the harness's header)
//   vellmoor sim --demo SCRIPT  the play harness on the engine demo
//   vellmoor sim --stdin        the harness, one command a line, one JSON reply a line
//
// --set KEY=VALUE overrides a build setting; --verbose is --set LOG_LEVEL=debug. The window and
// the headless demo probe the real network (libcurl); the harness answers the probe from its
// script.
#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/PlatformServices.h"
#include "engine/backend/ProcessClock.h"
#include "engine/backend/SdlBackendModule.h"
#include "engine/core/World.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/Settings.h"
#include "engine/io/Package.h"
#include "engine/log/Log.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/text/FreeTypeTextMetrics.h"
#include "engine/ui/Button.h"
#include "src/app/CommandLineChecks.h"
#include "src/app/GameApp.h"
#include "src/app/GameIdentity.h"
#include "src/app/HeadlessPlay.h"
#include "src/app/StartupChecks.h"
#include "sandbox/demo/DemoApp.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/StartPauseScreen.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <optional>

namespace {

constexpr int EXIT_UNUSABLE = 2;
constexpr const char* VERBOSE_OVERRIDE = "LOG_LEVEL=debug";

struct SimCommandLine final {
    std::string DataDir;
    std::string Package;
    std::string LogFile;
    std::string Script;
    std::vector<std::string> SettingOverrides;
    std::uint64_t Seed = 1;
    int Fps = 60;
    bool Keep = false;
    bool Stdin = false;
    bool Demo = false;
};

// A fresh folder under the system's temporary folder, removed with this object unless kept.
class RunFolder final {
public:
    explicit RunFolder(bool keep) : mKeep(keep) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellmoor-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary data folder");
        mPath = pattern;
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder() {
        std::error_code ec;
        if (mKeep) {
            std::fprintf(stderr, "data folder kept: %s\n", mPath.c_str());
        } else {
            std::filesystem::remove_all(mPath, ec);
        }
    }
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
    bool mKeep;
};

// Labels fit themselves with the renderer's font metrics, headless as in the window, so the
// harness reports the texts a screenshot draws. They come from FreeType, which needs no SDL.
engine::Composition withTextMetrics(engine::Composition composition) {
    return [inner = std::move(composition)](engine::World& world, const engine::LaunchSettings& launch) {
        if (!world.HasService<engine::ITextMetrics>()) world.ProvideService<engine::ITextMetrics>(std::make_unique<engine::FreeTypeTextMetrics>());
        inner(world, launch);
    };
}

void registerApplication(engine::SimRegistry& registry, bool demo) {
    if (demo) {
        sandbox::demo::DemoApp::Register(registry);
    } else {
        vellmoor::app::GameApp::Register(registry);
    }
    registry.SetComposition(withTextMetrics(registry.GetComposition()));
    registry.SetScreenshotter([](engine::World& world, const std::filesystem::path& file) {
        try {
            engine::SdlBackendModule::Get().Capture(world, file);
        } catch (const std::runtime_error& e) {
            throw engine::SimError(e.what());
        }
    });
}

// The connectivity probe's client for a run on a real device; provided before the composition,
// whose scripted stand-in then stands aside.
void provideNetwork(engine::World& world) {
    world.ProvideService<engine::IHttpClient>(std::make_unique<engine::CurlHttpClient>());
}

engine::Composition withNetwork(engine::Composition composition) {
    return [composition = std::move(composition)](engine::World& world, const engine::LaunchSettings& launch) {
        provideNetwork(world);
        composition(world, launch);
    };
}

int runSim(SimCommandLine args) {
    if (args.Stdin == !args.Script.empty()) {
        std::fprintf(stderr, "vellmoor sim: give either a SCRIPT or --stdin\n");
        return EXIT_UNUSABLE;
    }
    std::ifstream script;
    if (!args.Stdin) {
        if (const std::string error = vellmoor::app::CommandLineChecks::ScriptFile(args.Script); !error.empty()) {
            std::fprintf(stderr, "vellmoor sim: %s\n", error.c_str());
            return EXIT_UNUSABLE;
        }
        script.open(args.Script);
    }
    if (!args.Package.empty()) {
        if (const int status = vellmoor::app::StartupChecks::CheckPackage(args.Package))
            return status;
    }
    // Bundles are addressed by file URLs, which take absolute paths only.
    if (!args.Package.empty()) args.Package = std::filesystem::absolute(args.Package).lexically_normal().string();
    std::FILE* log = stderr;
    if (!args.LogFile.empty()) {
        log = std::fopen(args.LogFile.c_str(), "w");
        if (log == nullptr) {
            std::fprintf(stderr, "vellmoor sim: cannot write %s\n", args.LogFile.c_str());
            return EXIT_UNUSABLE;
        }
    }
    engine::Log::SetConsole(log);

    int status = 0;
    {
        std::unique_ptr<RunFolder> temporary;
        engine::SimOptions options;
        options.Fps = args.Fps;
        options.Seed = args.Seed;
        options.Package = args.Package.empty() ? vellmoor::app::GameIdentity::InstalledPackage().string() : args.Package;
        options.Identity = vellmoor::app::GameIdentity::Get();
        options.SettingOverrides = args.SettingOverrides;
        std::error_code ec;
        if (args.DataDir.empty()) {
            temporary = std::make_unique<RunFolder>(args.Keep);
            options.DataFolder = temporary->Path();
        } else if (std::filesystem::create_directories(args.DataDir, ec); ec) {
            std::fprintf(stderr, "vellmoor sim: cannot make %s: %s\n", args.DataDir.c_str(), ec.message().c_str());
            status = EXIT_UNUSABLE;
        } else if (status = vellmoor::app::StartupChecks::ClaimDataFolder(args.DataDir);
                   status == 0) {
            options.DataFolder = args.DataDir;
        }
        if (status == 0) {
            engine::SimRegistry registry;
            registerApplication(registry, args.Demo);
            engine::SimHarness harness(registry, std::move(options));
            status = args.Stdin ? harness.RunInteractive(std::cin, std::cout)
                                : harness.RunScript(script, args.Script, std::cout, std::cerr);
        }
    }
    std::cout.flush();
    engine::Log::SetConsole(stderr);
    if (log != stderr) std::fclose(log);
    return status;
}

// The first frame in which the player can act: the level takes taps and the curtain is open.
bool playerCanAct(engine::World&) {
    return vellmoor::gameplay::HOGameSceneManager::CanInput() && vellmoor::ui::BackCurtainAnimation::Instance() != nullptr &&
           !vellmoor::ui::BackCurtainAnimation::IsShowed();
}

// A start with a level saved shows the start screen first: the player acts once Play takes a press.
bool startScreenTakesInput() {
    const auto* screen = vellmoor::ui::StartPauseScreen::Instance();
    return screen != nullptr && vellmoor::ui::StartPauseScreen::IsShowing() &&
           vellmoor::ui::StartPauseScreen::CurrentType() == vellmoor::ui::StartPauseScreen::ScreenType::Start &&
           screen->startContinueBtn != nullptr && screen->startContinueBtn->IsInteractable();
}

// startupCheck (when given) runs on a thread of its own while the SDL backend loads and the
// display is found, which mostly wait on the dynamic loader and the display server. Its status
// still decides first, as though it had run before them: a failing check's line is the only one
// printed, and nothing is written to the data folder before it has passed.
int runWindow(const engine::Composition& composition, const std::string& dataDir,
              const std::vector<std::string>& settingOverrides, const std::function<int()>& startupCheck = {},
              bool quitAfterFirstInputFrame = false, int quitAfterFrames = 0) {
    std::future<int> checked = startupCheck ? std::async(std::launch::async, startupCheck) : std::future<int>();
    const auto checkStatus = [&checked] { return checked.valid() ? checked.get() : 0; };
    const engine::SdlBackendModule::Api* sdl = nullptr;
    try {
        sdl = &engine::SdlBackendModule::Get();
    } catch (const std::runtime_error& e) {
        if (const int status = checkStatus()) return status;
        std::fprintf(stderr, "vellmoor: %s\n", e.what());
        return EXIT_UNUSABLE;
    }
    std::string reason;
    const bool display = sdl->DisplayAvailable(reason);
    if (const int status = checkStatus()) return status;
    if (!display) {
        std::fprintf(stderr, "vellmoor: no display (%s); use --headless-demo or sim\n", reason.c_str());
        return EXIT_UNUSABLE;
    }
    engine::LaunchSettings launch;
    launch.Identity = vellmoor::app::GameIdentity::Get();
    launch.DataFolder = engine::DesktopDevice::ResolveDataFolder(dataDir, launch.Identity.DataFolderName);
    std::error_code ec;
    if (std::filesystem::create_directories(launch.DataFolder, ec); ec) {
        std::fprintf(stderr, "vellmoor: cannot make %s: %s\n", launch.DataFolder.c_str(), ec.message().c_str());
        return EXIT_UNUSABLE;
    }
    if (const int status = vellmoor::app::StartupChecks::ClaimDataFolder(launch.DataFolder)) return status;
    launch.Package = vellmoor::app::GameIdentity::InstalledPackage().string();
    launch.SettingOverrides = settingOverrides;
    engine::SdlWindow::Options window;
    window.Title = launch.Identity.WindowTitle;
    if (quitAfterFirstInputFrame) {
        window.QuitWhen = [](engine::World& world) {
            const bool onStartScreen = !playerCanAct(world) && startScreenTakesInput();
            if (!playerCanAct(world) && !onStartScreen) return false;
            std::printf("first input frame%s: game time %.3f s, frame %lld\n", onStartScreen ? " (start screen)" : "",
                        world.GetTime().GameTime(), static_cast<long long>(world.GetTime().FrameCount()));
            return true;
        };
    }
    if (quitAfterFrames > 0) {
        window.FirstFramePresented = [] {
            if (const auto ms = engine::ProcessClock::MillisecondsSinceStart()) {
                std::printf("first frame presented: %.1f ms after process start\n", *ms);
                std::fflush(stdout);
            }
        };
        window.QuitWhen = [quitAfterFrames, frames = 0](engine::World&) mutable { return ++frames >= quitAfterFrames; };
    }
    return sdl->RunWindow(window, [&](engine::World& world) {
        engine::PlatformServices::Provide(world, launch);
        engine::DesktopDeviceOptions device;
        device.DataFolder = launch.DataFolder;
        device.AppIdentifier = launch.Identity.ApplicationId;
        device.AllowedUrlHosts = [settings = world.Service<engine::Settings>()] { return settings.BrowserHosts(); };
        world.ProvideService<engine::IDevice>(std::make_unique<engine::DesktopDevice>(std::move(device)));
        provideNetwork(world);
        composition(world, launch);
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Vellmoor, a hidden-object game"};
    app.require_subcommand(0, 1);
    bool headlessDemo = false;
    app.add_flag("--headless-demo", headlessDemo, "play a few levels without a window and print what happened");
    bool quitAfterFirstInputFrame = false;
    app.add_flag("--quit-after-first-input-frame", quitAfterFirstInputFrame,
                 "quit once the player can act on the level; print that frame's game time");
    app.set_version_flag("--version", engine::DesktopDevice::VersionOfBuild());
    int quitAfterFrames = 0;
    app.add_option("--quit-after-frames", quitAfterFrames,
                   "quit after N frames in the window; print the time from process start to the first")
        ->check(CLI::PositiveNumber);
    std::string dataDir;
    CLI::Option* dataDirOption =
        app.add_option("--data-dir", dataDir, "the player's data folder (default: $XDG_DATA_HOME/vellmoor)");
    std::vector<std::string> settingOverrides;
    app.add_option("--set", settingOverrides, "override a build setting: KEY=VALUE (repeatable)");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "log at the debug level, whole files included (LOG_LEVEL=debug)");
    CLI::App* demo = app.add_subcommand("demo", "the engine demo in a window");
    CLI::App* sim = app.add_subcommand("sim", "the headless play harness");
    SimCommandLine simArgs;
    CLI::Option* simDataDirOption =
        sim->add_option("--data-dir", simArgs.DataDir, "data folder (default: a fresh temporary one)");
    sim->add_option("--package", simArgs.Package, "application package, a folder or a zip");
    sim->add_option("--seed", simArgs.Seed, "seed of the random source");
    sim->add_option("--fps", simArgs.Fps, "harness frame rate")->check(CLI::Range(1, 100000));
    sim->add_flag("--keep", simArgs.Keep, "keep the temporary data folder");
    sim->add_option("--log", simArgs.LogFile, "write log lines to this file instead of standard error");
    sim->add_flag("--demo", simArgs.Demo, "run the engine demo instead of the game");
    sim->add_flag("--stdin", simArgs.Stdin, "read commands from standard input, answer each with a JSON line");
    sim->add_option("--set", simArgs.SettingOverrides, "override a build setting: KEY=VALUE (repeatable)");
    bool simVerbose = false;
    sim->add_flag("--verbose", simVerbose, "log at the debug level, whole files included (LOG_LEVEL=debug)");
    sim->add_option("SCRIPT", simArgs.Script, "script of commands");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : EXIT_UNUSABLE;
    }
    for (const std::string& error :
         {vellmoor::app::CommandLineChecks::SettingOverrides(*sim ? simArgs.SettingOverrides : settingOverrides),
          vellmoor::app::CommandLineChecks::DataFolder("--data-dir", dataDirOption->count() > 0, dataDir),
          vellmoor::app::CommandLineChecks::DataFolder("sim --data-dir", simDataDirOption->count() > 0, simArgs.DataDir)}) {
        if (error.empty()) continue;
        std::fprintf(stderr, "vellmoor: %s\n", error.c_str());
        return EXIT_UNUSABLE;
    }

    if (verbose) settingOverrides.emplace_back(VERBOSE_OVERRIDE);
    if (*sim) {
        if (verbose || simVerbose) simArgs.SettingOverrides.emplace_back(VERBOSE_OVERRIDE);
        return runSim(simArgs);
    }
    if (*demo) return runWindow(withTextMetrics(sandbox::demo::DemoApp::Composition()), dataDir, settingOverrides);
    const auto checkPackage = [] {
        return vellmoor::app::StartupChecks::CheckPackage(vellmoor::app::GameIdentity::InstalledPackage());
    };
    if (headlessDemo) {
        if (const int status = checkPackage()) return status;
        std::optional<RunFolder> temporary;
        std::filesystem::path folder = dataDir;
        std::error_code ec;
        if (dataDir.empty()) {
            folder = temporary.emplace(false).Path();
        } else if (std::filesystem::create_directories(folder, ec); ec) {
            std::fprintf(stderr, "vellmoor: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
            return EXIT_UNUSABLE;
        }
        if (const int status = vellmoor::app::StartupChecks::ClaimDataFolder(folder)) return status;
        engine::SimRegistry registry;
        registerApplication(registry, false);
        registry.SetComposition(withNetwork(registry.GetComposition()));
        return vellmoor::app::HeadlessPlay::Run(registry, std::cout, folder, settingOverrides);
    }
    return runWindow(withTextMetrics(vellmoor::app::GameApp::Composition()), dataDir, settingOverrides, checkPackage,
                     quitAfterFirstInputFrame, quitAfterFrames);
}
