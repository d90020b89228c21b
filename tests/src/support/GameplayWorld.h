// A World for hidden-object tests: a manual clock moving with the frames, an in-memory store, a
// package folder (the state fixtures plus the bundles a test writes), a data folder of its own,
// the game state initialised, and a level composition: the scene camera, the search list panel
// with five slots and the level play controller. Scenes are small bundles made in the test
// (libzip) whose pictures carry only a PNG header: headless runs never decode pixels.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefs.h"
#include "tests/src/support/FixtureResources.h"
#include "tests/src/support/TestDevice.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace vellmoor::gameplay {
class ComboIndicator;
class HOGameHiddenItem;
class HOGamePlayController;
class HOGameSceneManager;
class ItemsContainer;
}  // namespace vellmoor::gameplay

namespace vellmoor::test {

struct SceneItemSpec final {
    std::string ObjectName;
    std::string ItemName;
    engine::Vec2 Position;
    engine::Vec2 Size{40.0f, 40.0f};
    bool Closed = false;
    std::string Companion;
};

struct SceneSpec final {
    std::string Name = "Testroom";
    int Width = 1024;
    int Height = 768;
    std::vector<SceneItemSpec> Items;
    /// Patch items (name, position); 20 × 20 pictures.
    std::vector<std::pair<std::string, engine::Vec2>> Patches;
};

/// Five items of pool diff 1 / layout 1 (a..e), two of diff 2 / layout 1 (f, g), one silhouette
/// item of set 1 / 1 (s), spread over a 1024 × 768 scene.
SceneItemSpec itemAt(std::string objectName, std::string itemName, engine::Vec2 position);
SceneSpec DefaultScene();
std::string SceneJson(const SceneSpec& spec);
/// The first 24 bytes of a PNG of that size, which is all a headless run reads.
std::string PngHeader(int width, int height);
/// A real PNG of one colour (0xRRGGBBAA), stored without compression: for frames that are drawn.
std::string SolidPng(int width, int height, std::uint32_t rgba);
std::vector<std::uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);
/// The bundle of a scene: scene.json and every picture it names. With drawable, the pictures
/// are real: a grey backdrop, red items and a blue patch.
std::vector<std::uint8_t> SceneBundle(const SceneSpec& spec, bool drawable = false);

/// The level's objects: the scene camera, the search list panel with five slots, the level play
/// controller and its combo indicator.
struct LevelComposition final {
    engine::Camera* Camera = nullptr;
    gameplay::ItemsContainer* Panel = nullptr;
    gameplay::HOGamePlayController* Controller = nullptr;
    gameplay::ComboIndicator* Combo = nullptr;
};
/// The scene is placed between the given HUD panels, if any.
LevelComposition ComposeLevel(engine::World& world, engine::RectTransform* topPanel = nullptr,
                              engine::RectTransform* bottomPanel = nullptr);

class GameplayWorld final {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    /// levelRows: the "LevelsDiff" rows of levels 1 to 50, as JSON objects joined by commas.
    explicit GameplayWorld(const std::string& levelRows = DefaultRows(), std::uint64_t seed = 7);
    ~GameplayWorld();

    static std::string DefaultRows();

    engine::World& World() { return *mWorld; }
    engine::MemoryPrefs& Prefs() { return *mPrefs; }
    const std::filesystem::path& Root() const { return mRoot; }
    std::filesystem::path DataFolder() const { return mRoot / "data"; }

    void WriteShipped(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
    void WriteDlc(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

    void Step(int frames = 1);
    void Seconds(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }

    /// Builds the level composition (camera, panel, controller).
    void Compose();
    /// Uses a composition the test built instead.
    void Adopt(const LevelComposition& level);
    /// Init then StartGame; false when the scene did not load.
    bool StartLevel(bool needRestore = false);
    engine::Camera& Camera() { return *mCamera; }
    gameplay::HOGamePlayController& Controller() { return *mController; }
    gameplay::ItemsContainer& Panel() { return *mPanel; }
    gameplay::ComboIndicator& Combo() { return *mCombo; }
    gameplay::HOGameSceneManager& Scene();
    gameplay::HOGameHiddenItem* Item(const std::string& itemName);
    std::vector<int> FinishResults() const { return mResults; }

    /// Screen point of a scene point through the scene camera.
    engine::Vec2 ScreenOf(engine::Vec2 scene);
    /// A touch down at a screen point, `travel` moved, then up; frames run between.
    void Tap(engine::Vec2 screen, engine::Vec2 travel = {});
    void TapItem(const std::string& itemName);
    void TapScene(engine::Vec2 scene);
    /// A frame at the end of a level: waits out the found animation and the finish.
    void Settle() { Seconds(2.0); }

    /// A cold start on the same stored data (no save first, as a killed process).
    void Relaunch();

private:
    void build(std::unique_ptr<engine::MemoryPrefs> prefs);

    std::filesystem::path mRoot;
    std::string mLevelRows;
    std::uint64_t mSeed;
    engine::ManualClock* mClock = nullptr;
    engine::MemoryPrefs* mPrefs = nullptr;
    std::unique_ptr<engine::World> mWorld;
    engine::Camera* mCamera = nullptr;
    gameplay::HOGamePlayController* mController = nullptr;
    gameplay::ItemsContainer* mPanel = nullptr;
    gameplay::ComboIndicator* mCombo = nullptr;
    std::vector<int> mResults;
};

}  // namespace vellmoor::test
