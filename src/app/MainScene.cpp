#include "src/app/MainScene.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/AMPManager.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/AttributionProviders.h"
#include "src/analytics/FPSCounterLight.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/analytics/YandexAppMetricaLifeCycleModule.h"
#include "src/app/MainController.h"
#include "src/app/RootDI.h"
#include "src/app/ServiceStubs.h"
#include "src/content/BuildSetting.h"
#include "src/content/InternetChecker.h"
#include "src/content/PushNotifyManager.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/SceneShifter.h"
#include "src/shop/ShopManager.h"
#include "src/state/LifeLoseOnFailManager.h"
#include "src/ui/ScreensLayout.h"
#include "src/ui/UIManager.h"
#include "src/ui/widgets/AudioSource.h"
#include "src/ui/widgets/MusicController.h"
#include "src/ui/widgets/SoundsController.h"

#include <string>
#include <vector>

namespace vellmoor {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr engine::Color HUD_BACK{0.10f, 0.09f, 0.14f, 0.80f};
constexpr engine::Color HUD_BUTTON{0.87f, 0.62f, 0.20f, 1.0f};

engine::RectTransform& element(World& world, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                               Vec2 size) {
    GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

void buildServices(World& world) {
    world.CreateObject("GameEventsAnalyticsManager").AddComponent<analytics::GameEventsAnalyticsManager>();
    world.CreateObject("AMPManager").AddComponent<analytics::AMPManager>().ApiKey =
        BuildSetting(engine::Settings::PRODUCT_ANALYTICS_KEY);
    world.CreateObject("YandexAppMetricaLifeCycleModule")
        .AddComponent<analytics::YandexAppMetricaLifeCycleModule>()
        .ApiKey = BuildSetting(engine::Settings::APP_METRICS_KEY);
    analytics::RegisterAttributionProviders();
    world.CreateObject("AdsTargetingAnalyticsManager").AddComponent<analytics::AdsTargetingAnalyticsManager>();
    world.CreateObject("FPSCounterLight").AddComponent<analytics::FPSCounterLight>();
    world.CreateObject("AdsManager").AddComponent<ads::AdsManager>();
    world.CreateObject("InternetChecker").AddComponent<InternetChecker>();
    world.CreateObject("PushNotifyManager").AddComponent<PushNotifyManager>();
    world.CreateObject("ShopManager").AddComponent<ShopManager>();
    world.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
    world.CreateObject("ServicesInitializer").AddComponent<ServicesInitializer>();
    world.CreateObject("AnalyticsServicesManager").AddComponent<AnalyticsServicesManager>();
    world.CreateObject("TrackingPermissionRequest").AddComponent<TrackingPermissionRequest>();

    GameObject& sounds = world.CreateObject("SoundsController");
    auto& clicks = sounds.AddComponent<ui::SoundsController>();
    clicks.aSource = &sounds.AddComponent<ui::AudioSource>();
    clicks.clickSound = "click";
    GameObject& music = world.CreateObject("MusicController");
    auto& musicSource = music.AddComponent<ui::AudioSource>();
    musicSource.clip = "theme";
    musicSource.loop = true;
    music.AddComponent<ui::MusicController>().musicSource = &musicSource;
    musicSource.Play();
}

// The in-game HUD: the search list along the bottom, the pause button and the timer panel.
struct Hud final {
    engine::Canvas* Canvas = nullptr;
    engine::Button* PauseBtn = nullptr;
    engine::RectTransform* TopPanel = nullptr;
    engine::RectTransform* BottomPanel = nullptr;
};

Hud buildHud(World& world) {
    GameObject& root = world.CreateObject(MainScene::GAME_CANVAS);
    root.AddComponent<engine::RectTransform>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({ui::ScreensLayout::REFERENCE_WIDTH, ui::ScreensLayout::REFERENCE_HEIGHT});
    scaler.SetMatchWidthOrHeight(1.0f);
    Hud hud;
    hud.Canvas = &root.AddComponent<engine::Canvas>();

    hud.TopPanel = &element(world, "topPanel", root, {0.5f, 1.0f}, {0.0f, -70.0f}, {1920.0f, 140.0f});
    hud.BottomPanel = &element(world, "itemsPreviewContainer", root, {0.5f, 0.0f}, {0.0f, 90.0f}, {1500.0f, 160.0f});
    GameObject& panel = hud.BottomPanel->Owner();
    // The panel lies over the scene's lower edge; taps go through it to the items below.
    auto& panelBack = panel.AddComponent<engine::Image>();
    panelBack.SetColor(HUD_BACK);
    panelBack.SetRaycastTarget(false);
    std::vector<game::ItemPreviewImage*> slots;
    for (int i = 0; i < MainScene::ITEM_SLOTS; ++i) {
        const float x = (static_cast<float>(i) - (MainScene::ITEM_SLOTS - 1) * 0.5f) * 290.0f;
        GameObject& slot = element(world, "slot" + std::to_string(i), panel, {0.5f, 0.5f}, {x, 0.0f}, {140.0f, 140.0f}).Owner();
        auto& image = slot.AddComponent<engine::Image>();
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        GameObject& bomb = element(world, "bombContainer", slot, {0.5f, 1.0f}, {0.0f, 10.0f}, {140.0f, 20.0f}).Owner();
        auto& slider = bomb.AddComponent<engine::Slider>();
        slider.SetInteractable(false);
        bomb.SetActive(false);
        slots.push_back(&slot.AddComponent<game::ItemPreviewImage>(&image, &bomb, &slider));
    }
    panel.AddComponent<game::ItemsContainer>(slots);

    GameObject& pause = element(world, "pauseBtn", root, {0.5f, 1.0f}, {0.0f, -70.0f}, {110.0f, 110.0f}).Owner();
    pause.AddComponent<engine::Image>().SetColor(HUD_BUTTON);
    hud.PauseBtn = &pause.AddComponent<engine::Button>();
    auto& pauseText = element(world, "pauseText", pause, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}).Owner().AddComponent<engine::Text>();
    pauseText.SetText("II");
    pauseText.SetFontSize(56.0f);
    pauseText.SetBold(true);

    GameObject& timer = element(world, "timerTextPanel", root, {0.5f, 1.0f}, {-230.0f, -70.0f}, {220.0f, 90.0f}).Owner();
    timer.AddComponent<engine::Image>().SetColor(HUD_BACK);
    ui::UIManager::RegisterTimerTextPanel(&timer);
    return hud;
}

}  // namespace

void MainScene::BuildStart(World& world) { ui::ScreensLayout::BuildPrestartScreen(world); }

void MainScene::BuildMain(World& world) {
    buildServices(world);

    GameObject& cameraObject = world.CreateObject("gameCamera");
    cameraObject.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    cameraObject.GetTransform().SetPosition({1024.0f, 768.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(768.0f);
    ui::UIManager::RegisterGameCamera(&camera);

    const Hud hud = buildHud(world);
    ui::UIManager::RegisterGameUICanvas(hud.Canvas);

    game::HOGamePlayController::Parts parts;
    parts.HogCamera = &camera;
    parts.CanvasUI = hud.Canvas->Owner().GetComponent<engine::RectTransform>();
    parts.PauseBtn = hud.PauseBtn;
    parts.Shifter = &world.CreateObject("SceneShifter").AddComponent<game::SceneShifter>(hud.TopPanel, hud.BottomPanel);
    world.CreateObject("HOGamePlayController").AddComponent<game::HOGamePlayController>(parts);

    ui::ScreensLayout::BuildMainCanvas(world);

    GameObject& root = world.CreateObject("RootDI");
    world.CreateObject("ComboIndicator", &root).AddComponent<game::ComboIndicator>(nullptr, nullptr);
    world.CreateObject("LifeLoseOnFailManager", &root).AddComponent<LifeLoseOnFailManager>();
    world.CreateObject("MainController", &root).AddComponent<MainController>();
    root.AddComponent<RootDI>();
}

}  // namespace vellmoor
