/*
 * Exercises the component that copies log messages to output.log, and the two debug objects beside
 * it. Messages wait in a queue and are written when the world steps, so the tests log, step once
 * and then read the file. Each test gets its own folder, and console logging is off while it runs.
 * The last test needs no file: it covers the level panel's switching itself off and the viewer's
 * surviving a scene load.
 */
#include "src/diagnostics/ReporterMessageReceiver.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "src/diagnostics/DebugPanel.h"
#include "src/diagnostics/Reporter.h"
#include "src/diagnostics/ReporterManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace vellmoor::diagnostics {
namespace {

class ReporterMessageReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix keeps test processes that run side by side out of each other's folder.
        mDir = std::filesystem::temp_directory_path() / ("vellmoor_reporter_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(mDir);
        engine::Log::SetConsole(nullptr);
    }
    void TearDown() override {
        // The console setting is shared by the process, so it is put back for the tests that
        // follow.
        engine::Log::SetConsole(stderr);
        std::filesystem::remove_all(mDir);
    }
    /// A log viewer object with its receiver, as the scene has it; its first frame has run.
    ReporterMessageReceiver& makeViewer(engine::World& world) {
        auto& object = world.CreateObject("Reporter");
        // Both components are added before either starts up, so the receiver can find the Reporter
        // and set its UserData.
        world.BeginConstruction();
        auto& reporter = object.AddComponent<Reporter>();
        auto& receiver = object.AddComponent<ReporterMessageReceiver>(mDir);
        world.EndConstruction();
        EXPECT_EQ(reporter.UserData, ReporterMessageReceiver::USER_DATA_TEXT);
        world.Step(0.016f);
        return receiver;
    }
    std::string fileText() const {
        // Binary mode returns the bytes as written, so line endings and a byte-order mark would
        // show.
        std::ifstream in(mDir / "output.log", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path mDir;
};

TEST_F(ReporterMessageReceiverTest, WritesEachFramesMessagesAsLinesAndStartsEmptyEachRun) {
    {
        std::ofstream old(mDir / "output.log");
        old << "last run\n";
    }
    engine::World world;
    makeViewer(world);
    engine::Log::Info("[A] first");
    // The line break inside a message becomes a space, which keeps one message to one line.
    engine::Log::Warning("[B] two\nlines");
    world.Step(0.016f);
    EXPECT_EQ(fileText(), "[A] first\n[B] two lines\n");
    // join() makes sure the worker's message is queued before the step that writes it.
    std::thread([] { engine::Log::Info("[C] from a worker"); }).join();
    world.Step(0.016f);
    EXPECT_EQ(fileText(), "[A] first\n[B] two lines\n[C] from a worker\n");
    // 0xEF is the first byte of a UTF-8 mark; the cast is needed because plain char may be signed.
    EXPECT_NE(static_cast<unsigned char>(fileText()[0]), 0xEF) << "no byte-order mark";
}

TEST_F(ReporterMessageReceiverTest, KeepsMessagesQueuedWhileTheFileCannotBeOpened) {
    engine::World world;
    auto& receiver = makeViewer(world);
    std::filesystem::create_directories(mDir / "output.log");  // a folder where the file should be
    engine::Log::Info("[A] kept");
    world.Step(0.016f);
    world.Step(0.016f);
    // The message and the single error line wait; the error is not repeated every frame.
    EXPECT_EQ(receiver.QueuedCount(), 2u);
    // With the folder gone the next step can open the file, and the queue drains in its original
    // order.
    std::filesystem::remove(mDir / "output.log");
    world.Step(0.016f);
    EXPECT_EQ(receiver.QueuedCount(), 0u);
    // Only the start is compared, as the rest of the error line is not fixed here.
    EXPECT_EQ(fileText().rfind("[A] kept\n[ReporterMessageReceiver] cannot open", 0), 0u) << fileText();
}

TEST_F(ReporterMessageReceiverTest, SizesTheViewerByScreenWidthAndClearsTheFile) {
    engine::World world;
    auto& receiver = makeViewer(world);
    EXPECT_EQ(receiver.Owner().GetComponent<Reporter>()->Size, 32.0f) << "no device: the small size";
    engine::Log::Info("[A] x");
    // The step creates the file, so that ClearLogs has something to delete.
    world.Step(0.016f);
    ASSERT_TRUE(std::filesystem::exists(receiver.LogFile()));
    receiver.ClearLogs();
    EXPECT_FALSE(std::filesystem::exists(receiver.LogFile()));
}

TEST(DebugPanels, TheLevelPanelSwitchesItselfOffAndTheViewerSurvivesSceneLoads) {
    engine::World world;
    world.RegisterScene("next", [](engine::World&) {});
    auto& levelPanel = world.CreateObject("DebugPanel");
    levelPanel.AddComponent<DebugPanel>();
    EXPECT_FALSE(levelPanel.ActiveSelf());
    // This world has no Settings service, which the panel treats as off.
    levelPanel.SetActive(true);
    EXPECT_FALSE(levelPanel.ActiveSelf()) << "off again whenever it is enabled";
    auto& viewer = world.CreateObject("Reporter");
    viewer.AddComponent<ReporterManager>();
    world.LoadScene("next");
    world.Step(0.016f);
    // Comparing addresses shows that the same object lived on, not a new one of the same name.
    EXPECT_EQ(world.Find("Reporter"), &viewer);
}

}  // namespace
}  // namespace vellmoor::diagnostics
