/*
 * Composes a playable level with its tutorials on top of the gameplay test world and offers the
 * actions a test performs on it: start a level, tap, change the screen, relaunch. Objects are
 * created from the canvas upwards, then the controller, the tutorial layer and the manager are
 * wired to one another, since each needs pointers to the others. The objects belong to the World,
 * so the member pointers hold only until the next Relaunch, which composes them anew. Tutorial
 * steps arrive through the analytics events and are collected as names.
 */
#include "tests/src/support/TutorialWorld.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/analytics/EventData.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/state/GameConfig.h"
#include "src/state/GlobalGameData.h"
#include "src/tutorial/TutorHand.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/tutorial/TutorialGameUI.h"
#include "src/tutorial/TutorialLayout.h"
#include "src/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <memory>

namespace vellmoor::test {

namespace {

// Both anchors are the same point, so the size delta is the element's actual size and the position
// is its offset from that point of the parent.
engine::RectTransform& rectAt(engine::World& world, const std::string& name, engine::GameObject& parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    auto& rect = world.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

std::string TutorialWorld::TutorialRows() {
    return R"({"lvl": 1, "scene": "Testroom", "mode": "standart", "diff": 1, "layout": 1, "time": 60, "tutorItem": "ItemC"},
        {"lvl": 2, "scene": "Testroom", "mode": "standart", "diff": 1, "layout": 1, "time": 60},
        {"lvl": 7, "scene": "Testroom", "mode": "standart", "diff": 1, "layout": 1, "time": 60, "tutortimer": 1, "tutorhint": 1, "tutorhintitem": "itemb"},
        {"lvl": 8, "scene": "Testroom", "mode": "standart", "diff": 1, "layout": 1, "time": 60, "tutorhint": 1, "tutorhintitem": "itemb"},
        {"lvl": 9, "scene": "Testroom", "mode": "silhouette", "diff": 1, "layout": 1, "time": 60, "tutorsilhouette": 1},
        {"lvl": 10, "scene": "Testroom", "mode": "bomb", "diff": 1, "layout": 1, "time": 300, "bombindx": 0, "tutorbomb": 1},
        {"lvl": 11, "scene": "Testroom", "mode": "standart", "diff": 1, "layout": 1, "time": 60, "tutorbomb": 1})";
}

TutorialWorld::TutorialWorld(const tutorial::ShiftAddons& shifts, const std::string& levelRows)
    : mBase(levelRows), mShifts(shifts) {
    // Written before any level starts, so that the scene named by the default rows can be loaded.
    // The package, unlike the composition, is not written again on a Relaunch.
    mBase.WriteShipped("testroom", SceneBundle(DefaultScene()));
    compose();
}

// The screens go first, while the World they were made beside still exists, and compose runs last
// because it needs the new World. Step names start afresh, but the count of timer glows carries
// on. References a test took from the accessors before this call must be fetched again.
void TutorialWorld::Relaunch() {
    mScreens.reset();
    mSteps.clear();
    mBase.Relaunch();
    compose();
}

void TutorialWorld::compose() {
    mScreens = std::make_unique<FakeScreens>();
    auto& world = mBase.World();
    mCamera = &world.CreateObject("HogCamera").AddComponent<engine::Camera>();

    auto& canvasObject = world.CreateObject("MainCanvas");
    auto& canvasRect = canvasObject.AddComponent<engine::RectTransform>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    // A match of 1 scales by height alone, so the canvas is 1080 units high on any screen and its
    // width follows the aspect. On 1024 x 768 the scale is 768 / 1080, which makes the canvas 1440
    // units wide.
    scaler.SetMatchWidthOrHeight(1.0f);
    mCanvas = &canvasObject.AddComponent<engine::Canvas>();

    auto& panelRect = rectAt(world, "itemsContainer", canvasObject, {0.5f, 0.0f}, {0.0f, 110.0f}, {1000.0f, 180.0f});
    std::vector<gameplay::ItemPreviewImage*> slots;
    for (int i = 0; i < 5; ++i) {
        // The anchors run 0.1, 0.3, 0.5, 0.7 and 0.9 across the 1000 unit panel, so neighbouring
        // slots are 200 units apart and, being 160 wide, leave a gap of 40.
        auto& slotRect = rectAt(world, fmt::format("slot{}", i), panelRect.Owner(), {0.1f + 0.2f * static_cast<float>(i), 0.5f},
                                {}, {160.0f, 160.0f});
        auto& slot = slotRect.Owner();
        auto& image = slot.AddComponent<engine::Image>();
        auto& bomb = world.CreateObject("bombContainer", &slot);
        auto& slider = world.CreateObject("bombProgress", &slot).AddComponent<engine::Slider>();
        slots.push_back(&slot.AddComponent<gameplay::ItemPreviewImage>(&image, &bomb, &slider));
    }
    mPanel = &panelRect.Owner().AddComponent<gameplay::ItemsContainer>(slots);

    auto& hintRect = rectAt(world, "hintBtn", canvasObject, {1.0f, 0.0f}, {-150.0f, 150.0f}, {140.0f, 140.0f});
    hintRect.Owner().AddComponent<engine::Image>();
    auto& hintButton = hintRect.Owner().AddComponent<engine::Button>();
    mHintBtn = &hintRect.Owner().AddComponent<gameplay::BoosterHintBtn>(&hintButton, nullptr, nullptr, nullptr);

    mHand = &tutorial::TutorialLayout::BuildHand(world, canvasObject);
    gameplay::HOGamePlayController::Parts parts;
    parts.HogCamera = mCamera;
    parts.TutorHand = mHand;
    parts.CanvasUI = &canvasRect;
    parts.HintBtn = mHintBtn;
    mController = &world.CreateObject("HOGamePlayController").AddComponent<gameplay::HOGamePlayController>(parts);
    auto& combo = world.CreateObject("ComboIndicator").AddComponent<gameplay::ComboIndicator>(nullptr, nullptr);
    mController->Combo().SetupDI(&combo);

    auto& events = world.CreateObject("GameEventsAnalyticsManager").AddComponent<analytics::GameEventsAnalyticsManager>();
    events.SetupDI({});
    // Other events are dropped, and a step whose name is absent or not a string is skipped rather
    // than recorded as empty text.
    events.OnEventDispatchedEvent.Add(this, this, [this](const analytics::EventData& ev) {
        if (ev.EventName != analytics::GameEventsNames::tutorial_complete_step) return;
        const auto* name = ev.Parameters.Find("tutorial_name");
        if (const auto* text = name != nullptr ? std::get_if<std::string>(name) : nullptr) mSteps.push_back(*text);
    });

    mUI = &tutorial::TutorialLayout::BuildGameUI(world, canvasObject, mHintBtn, mPanel, mShifts);
    mManager = &world.CreateObject("TutorialManager").AddComponent<tutorial::TutorialManager>();
    mManager->SetupDI(mUI, &mTimer);
    mController->SetupDI(mManager);
    mUI->SetupDI(mController);
    // Runs on each composition, so a test that wants the tutorials off has to switch them off
    // again after a Relaunch.
    EnableTutorials(true);
    Step();
}

TutorialWorld::~TutorialWorld() = default;

void TutorialWorld::EnableTutorials(bool enabled) {
    // The current configuration is copied, changed and set as a whole, which leaves its other
    // values as they were.
    auto config = std::make_shared<state::GameConfig>(state::GlobalGameData::Cfg());
    config->TutorEnabled = state::BaseOnly(enabled ? 1 : 0);
    state::GlobalGameData::SetCfg(std::move(config));
}

void TutorialWorld::SetScreen(int width, int height) {
    // The cast relies on the base world having registered a TestDevice. The device and the
    // engine's current screen are set together so that code asking either one sees the same size.
    auto& device = static_cast<TestDevice&>(World().Service<engine::IDevice>());
    device.ScreenValue.Width = width;
    device.ScreenValue.Height = height;
    engine::Screen::Current().Set(width, height);
}

// Loading gets at most 120 frames. Ready is tested before Result, so a load still under way gives
// false without its result being read, and the game is started only on a loaded scene. The last
// step gives the started game one frame before the test looks at it.
bool TutorialWorld::StartLevel(int level) {
    state::GlobalGameData::SetLevel(level);
    const auto loaded = mController->Init(false);
    for (int i = 0; i < 120 && !loaded.Ready(); ++i) Step();
    if (!loaded.Ready() || !loaded.Result()) return false;
    mController->StartGame().Then([this](gameplay::FinishResults r) { mResults.push_back(static_cast<int>(r)); });
    Step();
    return true;
}

void TutorialWorld::Tap(engine::Vec2 screen) {
    auto& input = World().GetInput();
    // The press and the release fall in different frames, so that input polled once a frame can
    // see both.
    input.TouchDown(0, screen);
    Step();
    input.TouchUp(0, screen);
    Step(2);
}

// Aims at the object's pivot as it is on the screen now; the object must have a RectTransform.
void TutorialWorld::TapObject(const engine::GameObject& object) {
    Tap(tutorial::tutorplacement::PivotOnScreen(*object.GetComponent<engine::RectTransform>()));
}

// Takes the point on the plane Z = 0 and depends on where the camera is, so a result is out of
// date once the camera moves.
engine::Vec2 TutorialWorld::ScreenOfScene(engine::Vec2 scene) const {
    return mCamera->WorldToScreenPoint({scene.X, scene.Y, 0.0f}).XY();
}

}  // namespace vellmoor::test
