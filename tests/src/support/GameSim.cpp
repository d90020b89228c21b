/*
 * Plays the game headlessly from text scripts, for tests. The constructor makes a uniquely named
 * data folder and a registry, and hands both to one harness. Run feeds that harness line by line,
 * so a later Run goes on from where the last one stopped.
 */
#include "tests/src/support/GameSim.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/sdl/SdlTextMetrics.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "src/app/GameApp.h"
#include "src/app/GameIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace vellmoor::test {

GameSim::GameSim() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellmoor-test-sim-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary data folder");
    mFolder = pattern;
    engine::Log::SetConsole(nullptr);
    mRegistry = std::make_unique<engine::SimRegistry>();
    app::GameApp::Register(*mRegistry);
    // The earlier composition is captured before SetComposition replaces it, and is called once
    // the text metrics are in the world.
    mRegistry->SetComposition([inner = mRegistry->GetComposition()](engine::World& world, const engine::LaunchSettings& launch) {
        world.ProvideService<engine::ITextMetrics>(std::make_unique<engine::SdlTextMetrics>());
        inner(world, launch);
    });
    engine::SimOptions options;
    options.Identity = app::GameIdentity::Get();
    options.DataFolder = mFolder;
    options.Package = std::string(VELLMOOR_SOURCE_DIR) + "/assets";
    mHarness = std::make_unique<engine::SimHarness>(*mRegistry, options);
}

GameSim::~GameSim() {
    // The harness was built on the registry, so it goes first; the folder is removed after both.
    mHarness.reset();
    mRegistry.reset();
    std::filesystem::remove_all(mFolder);
    engine::Log::SetConsole(stderr);
}

void GameSim::Run(const std::string& script) {
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        try {
            // Numbering restarts at 1 with each Run and counts blank lines too.
            mHarness->RunLine(++number, line);
        } catch (const engine::SimError& e) {
            ADD_FAILURE() << "'" << line << "': " << e.what();
            return;
        }
    }
}

}  // namespace vellmoor::test
