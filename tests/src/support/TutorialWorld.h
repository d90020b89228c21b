// A level composition with the tutorials: the gameplay test world (store, package, game state,
// a scene bundle), a main canvas with the search list panel along the bottom and the hint
// button low on the right, the level play controller wired to that button, the tutorial
// manager, the tutorial layer and the hand, wired as the game's composition wires them.
#pragma once

#include "src/gameplay/ITimerTutor.h"
#include "src/tutorial/ShiftAddons.h"
#include "src/tutorial/TutorialLayout.h"
#include "tests/src/support/FakeScreens.h"
#include "tests/src/support/GameplayWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace vellmoor::gameplay {
class BoosterHintBtn;
class HOGamePlayController;
class ItemsContainer;
}  // namespace vellmoor::gameplay

namespace vellmoor::tutorial {
class TutorHand;
class TutorialGameUI;
class TutorialManager;
}  // namespace vellmoor::tutorial

namespace vellmoor::test {

class TutorialWorld final {
public:
    /// Level rows as for GameplayWorld; the default: 1 (the hand on item "itemc"), 2 (none),
    /// 7 (timer and hint), 8 (hint on "itemb"), 9 (silhouette), 10 (bomb), 11 (bomb flag on a
    /// standard level).
    explicit TutorialWorld(
        const tutorial::ShiftAddons& shifts = tutorial::TutorialLayout::DefaultShifts(),
        const std::string& levelRows = TutorialRows());
    ~TutorialWorld();

    static std::string TutorialRows();

    GameplayWorld& Base() { return mBase; }
    engine::World& World() { return mBase.World(); }
    void Step(int frames = 1) { mBase.Step(frames); }
    void Seconds(double seconds) { mBase.Seconds(seconds); }

    /// Switches the tutorials on or off in the configuration.
    void EnableTutorials(bool enabled);
    /// Ends the process abruptly (no save) and starts it again on the same stored data, with a
    /// fresh composition.
    void Relaunch();
    /// The screen the device reports and the one drawn.
    void SetScreen(int width, int height);
    /// Sets the level, runs Init and StartGame; false when the scene did not load.
    bool StartLevel(int level);
    /// A tap at a screen point: down, a frame, up, two frames.
    void Tap(engine::Vec2 screen);
    void TapObject(const engine::GameObject& object);
    engine::Vec2 ScreenOfScene(engine::Vec2 scene) const;

    engine::Camera& Camera() { return *mCamera; }
    engine::Canvas& Canvas() { return *mCanvas; }
    gameplay::ItemsContainer& Panel() { return *mPanel; }
    gameplay::BoosterHintBtn& HintBtn() { return *mHintBtn; }
    gameplay::HOGamePlayController& Controller() { return *mController; }
    tutorial::TutorialManager& Manager() { return *mManager; }
    tutorial::TutorialGameUI& UI() { return *mUI; }
    tutorial::TutorHand& Hand() { return *mHand; }
    int TimerGlows() const { return mTimer.Glows; }
    /// The "tutorial_name" of every tutorial step reported so far.
    const std::vector<std::string>& TutorialSteps() const { return mSteps; }

private:
    struct TimerGlow final : gameplay::ITimerTutor {
        int Glows = 0;
        void StartTutorAnim() override { ++Glows; }
    };

    void compose();

    GameplayWorld mBase;
    tutorial::ShiftAddons mShifts;
    std::unique_ptr<FakeScreens> mScreens;
    TimerGlow mTimer;
    engine::Camera* mCamera = nullptr;
    engine::Canvas* mCanvas = nullptr;
    gameplay::ItemsContainer* mPanel = nullptr;
    gameplay::BoosterHintBtn* mHintBtn = nullptr;
    gameplay::HOGamePlayController* mController = nullptr;
    tutorial::TutorialManager* mManager = nullptr;
    tutorial::TutorialGameUI* mUI = nullptr;
    tutorial::TutorHand* mHand = nullptr;
    std::vector<int> mResults;
    std::vector<std::string> mSteps;
};

}  // namespace vellmoor::test
