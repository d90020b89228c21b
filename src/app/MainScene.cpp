/*
 * Builds the scenes in code, creating objects in the world and linking them through raw pointers.
 * BuildMain goes from what is needed to what needs it: services, camera, HUD, level play
 * controller, tutorial layer, screens, and at the end the root object with the main loop. The
 * controller receives its HUD parts in one struct through its constructor. Links that cross these
 * groups are left to RootDI, whose Awake looks objects up by type, so they have to exist before it
 * runs.
 */
#include "src/app/MainScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/ProductAnalyticsQueue.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/AppsflyerController.h"
#include "src/analytics/AttributionProviders.h"
#include "src/analytics/FPSCounterLight.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/analytics/YandexAppMetricaLifeCycleModule.h"
#include "src/app/GameHud.h"
#include "src/app/BackKeyHandler.h"
#include "src/app/HintMarker.h"
#include "src/app/MainController.h"
#include "src/app/RootDI.h"
#include "src/app/ServiceStubs.h"
#include "src/content/BuildSetting.h"
#include "src/content/DeviceTools.h"
#include "src/content/GameSettings.h"
#include "src/content/InternetChecker.h"
#include "src/content/PushNotifyManager.h"
#include "src/diagnostics/DebugPanelLayout.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/SceneShifter.h"
#include "src/shop/ShopManager.h"
#include "src/state/LifeLoseOnFailManager.h"
#include "src/tutorial/TutorHand.h"
#include "src/tutorial/TutorialLayout.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/InternetPanelLayout.h"
#include "src/ui/LayoutKit.h"
#include "src/ui/ScreensLayout.h"
#include "src/ui/UIManager.h"
#include "src/ui/widgets/AudioSource.h"
#include "src/ui/widgets/MusicController.h"
#include "src/ui/widgets/SoundsController.h"

#include <string>

namespace vellmoor::app {

namespace {

using engine::GameObject;
using engine::World;

// The services of the main scene; returns the connectivity check, whose warning panel is built
// with the screens.
content::InternetChecker& buildServices(World& world) {
    world.CreateObject("GameEventsAnalyticsManager").AddComponent<analytics::GameEventsAnalyticsManager>();
    // The key is assigned once AddComponent has returned, so the component's constructor cannot
    // read it.
    world.CreateObject("AMPManager").AddComponent<analytics::ProductAnalyticsQueue>().ApiKey =
        content::BuildSetting(content::GameSettings::PRODUCT_ANALYTICS_KEY);
    // The product analytics sits below the ads and the screen metrics, so it is told here where
    // two of its user properties come from.
    analytics::ProductAnalyticsQueue::SetAdsViewsCountSource([] { return ads::AdsManager::AdsViewsCount(); });
    analytics::ProductAnalyticsQueue::SetScreenRatioSource([] { return content::DeviceTools::GetCurRatioDouble(); });
    // This key is static and set before the component is created, so it is already in place when
    // the component comes up.
    analytics::AppsflyerController::SetDevKey(
        content::BuildSetting(content::GameSettings::ATTRIBUTION_KEY));
    world.CreateObject("AppsflyerController").AddComponent<analytics::AppsflyerController>();
    world.CreateObject("YandexAppMetricaLifeCycleModule")
        .AddComponent<analytics::YandexAppMetricaLifeCycleModule>()
        .ApiKey = content::BuildSetting(content::GameSettings::APP_METRICS_KEY);
    analytics::RegisterAttributionProviders();
    world.CreateObject("AdsTargetingAnalyticsManager").AddComponent<analytics::AdsTargetingAnalyticsManager>();
    world.CreateObject("FPSCounterLight").AddComponent<analytics::FPSCounterLight>();
    world.CreateObject("AdsManager").AddComponent<ads::AdsManager>();
    auto& checker = world.CreateObject("InternetChecker").AddComponent<content::InternetChecker>();
    world.CreateObject("PushNotifyManager").AddComponent<content::PushNotifyManager>();
    world.CreateObject("ShopManager").AddComponent<shop::ShopManager>();
    world.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
    world.CreateObject("ServicesInitializer").AddComponent<ServicesInitializer>();
    world.CreateObject("AnalyticsServicesManager").AddComponent<AnalyticsServicesManager>();
    world.CreateObject("TrackingPermissionRequest").AddComponent<TrackingPermissionRequest>();

    GameObject& sounds = world.CreateObject("SoundsController");
    auto& clicks = sounds.AddComponent<ui::SoundsController>();
    // The source sits on the same object as the controller that points to it, so the two share one
    // lifetime.
    clicks.aSource = &sounds.AddComponent<ui::AudioSource>();
    clicks.clickSound = "click";
    GameObject& music = world.CreateObject("MusicController");
    auto& musicSource = music.AddComponent<ui::AudioSource>();
    musicSource.clip = "theme";
    musicSource.loop = true;
    music.AddComponent<ui::MusicController>().musicSource = &musicSource;
    // Play comes after the clip and the loop flag are set, so playback begins with both in place.
    musicSource.Play();
    return checker;
}

}  // namespace

void MainScene::BuildStart(World& world) { ui::ScreensLayout::BuildPrestartScreen(world); }

void MainScene::BuildMain(World& world) {
    content::InternetChecker& checker = buildServices(world);

    GameObject& cameraObject = world.CreateObject("gameCamera");
    cameraObject.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    cameraObject.GetTransform().SetPosition({1024.0f, 768.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The size is half the view's height: centred on y 768 the camera covers y 0 to 1536, and on a
    // 4:3 screen x 0 to 2048.
    camera.SetOrthographicSize(768.0f);
    // A screen wider than the scene shows its full height with the curtain's velvet beside it.
    camera.SetBackgroundColor(ui::LayoutKit::VELVET);
    ui::UIManager::RegisterGameCamera(&camera);

    // The HUD takes the camera's pointer, so the camera has to be built first.
    GameHud& gameHud = GameHud::Build(world, GAME_CANVAS, &camera);
    const GameHud::Parts& hud = gameHud.GetParts();
    ui::UIManager::RegisterGameUICanvas(hud.Canvas);

    // The struct only gathers pointers to objects that the world holds. It has to be filled before
    // the controller is added below, because it is handed over in that call.
    gameplay::HOGamePlayController::Parts parts;
    parts.HogCamera = &camera;
    parts.CanvasUI = hud.Canvas->Owner().GetComponent<engine::RectTransform>();
    parts.PauseBtn = hud.PauseBtn;
    parts.HintBtn = hud.HintBtn;
    parts.Timer = hud.Timer;
    parts.SuccessIcons = gameHud.SuccessIcons();
    parts.MissIcons = gameHud.MissIcons();
    // The marker comes back hidden. The controller gets the object, not the component, since
    // activating the object is what starts the rings and the glow.
    parts.HintParticlesGO = &HintMarker::Build(world);
    // The shifter gets the HUD's top and bottom panels in its constructor, which is why it is
    // created after the HUD.
    parts.Shifter = &world.CreateObject("SceneShifter").AddComponent<gameplay::SceneShifter>(hud.TopPanel, hud.BottomPanel);
    GameObject& hudCanvas = hud.Canvas->Owner();
    // The hand is a child of the HUD canvas and one of the controller's parts, so it is built
    // between the two.
    parts.TutorHand = &tutorial::TutorialLayout::BuildHand(world, hudCanvas);
    world.CreateObject("HOGamePlayController").AddComponent<gameplay::HOGamePlayController>(parts);
    // The tutorial layer covers the HUD (the hint tutorial lifts the hint button above it) but
    // stays below the screens of the main canvas.
    tutorial::TutorialLayout::BuildGameUI(world, hudCanvas, hud.HintBtn, hud.Items);

    GameObject& mainCanvas = ui::ScreensLayout::BuildMainCanvas(world);
    diagnostics::DebugPanelLayout::Build(world);
    // Needs both the main canvas built just above and the checker that buildServices returned.
    ui::InternetPanelLayout::Build(world, mainCanvas, checker);

    // RootDI finds the tutorial manager, the life-loss manager and the main controller among its
    // own children; placed elsewhere they would be logged as missing or left unlinked.
    GameObject& root = world.CreateObject("RootDI");
    world.CreateObject("TutorialManager", &root).AddComponent<tutorial::TutorialManager>();
    world.CreateObject("LifeLoseOnFailManager", &root).AddComponent<state::LifeLoseOnFailManager>();
    // Its level play pointer is still null here and is filled by RootDI; if it is null when the
    // loop checks it, no level starts.
    world.CreateObject("MainController", &root).AddComponent<MainController>();
    world.CreateObject("BackKeyHandler", &root).AddComponent<BackKeyHandler>();
    // Added after the children and everything above, because its Awake searches both this object's
    // children and the whole world.
    root.AddComponent<RootDI>();
}

}  // namespace vellmoor::app
