/*
 * Builds two canvases in code: the main one with the curtain, the pause window, the HUD panels,
 * the popups, the rate prompt and the preloader, and a separate one for the prestart screen. Each
 * build function creates objects under a given parent, adds their components and stores pointers
 * to the parts in the screen component's public fields. Siblings draw in order, so the order of
 * calls in BuildMainCanvas decides what covers what. The HUD panels, the rate prompt and the
 * preloader are also registered with UIManager. Positions and sizes are in canvas reference units,
 * not screen pixels.
 */
#include "src/ui/ScreensLayout.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/content/LocaKeys.h"
#include "src/shop/ShopManager.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/CirclePreloader.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/GamePrestartScreen.h"
#include "src/ui/IncrementAnim.h"
#include "src/ui/LayoutKit.h"
#include "src/ui/LifePanel.h"
#include "src/ui/MainCanvas.h"
#include "src/ui/HudMetrics.h"
#include "src/ui/PopupsLayout.h"
#include "src/ui/PreloaderScreen.h"
#include "src/ui/RateGameScreen.h"
#include "src/ui/StartPauseScreen.h"
#include "src/ui/UIManager.h"
#include "src/ui/UiPictures.h"
#include "src/ui/widgets/ButtonAnim.h"
#include "src/ui/widgets/SoundClickOnBtn.h"

#include <cmath>
#include <string>

namespace vellmoor::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr Color CURTAIN = Color{0.36f, 0.07f, 0.10f, 1.0f};
constexpr Color BUTTON = Color{0.87f, 0.62f, 0.20f, 1.0f};
constexpr Color TEXT = Color{0.98f, 0.96f, 0.90f, 1.0f};

// Both anchors take the same point, so size is the element's real size and position is the
// distance from that point to the pivot. The helpers below pass a centre pivot; the HUD panels
// pass a corner.
engine::RectTransform& element(World& world, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 pivot,
                               Vec2 position, Vec2 size) {
    GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Fills its parent and follows its size. A caller that wants a margin sets the offsets afterwards,
// as the progress bar does.
engine::RectTransform& stretched(World& world, const std::string& name, GameObject& parent) {
    GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Stretch();
    return rect;
}

// The position is that of the label's centre. Leave text empty where the words are set elsewhere,
// by a localization key or by the screen that holds the pointer.
engine::Text& label(World& world, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                    float fontSize, std::string text = {}) {
    auto& t = element(world, name, parent, anchor, {0.5f, 0.5f}, position, size).Owner().AddComponent<engine::Text>();
    t.SetFontSize(fontSize);
    t.SetColor(TEXT);
    t.SetBold(true);
    t.SetText(std::move(text));
    return t;
}

engine::Button& button(World& world, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                       Color color) {
    GameObject& object = element(world, name, parent, anchor, {0.5f, 0.5f}, position, size).Owner();
    // The colour also picks the look: exactly BUTTON gives the drawn button picture, any other
    // colour a flat image in that colour.
    if (color == BUTTON) {
        LayoutKit::ButtonImage(object, size);
    } else {
        object.AddComponent<engine::Image>().SetColor(color);
    }
    auto& pressable = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonAnim>();
    object.AddComponent<SoundClickOnBtn>();
    return pressable;
}

// A closed leaf covers half the canvas plus an overlap; the canvas is 1080 units high, so its
// width is 1080 × the aspect ratio.
float closedLeaf(double aspect) { return static_cast<float>(std::ceil(ScreensLayout::REFERENCE_HEIGHT * aspect / 2.0)) + 40.0f; }

void buildCurtain(World& world, GameObject& canvas) {
    GameObject& root = stretched(world, "BackCurtainAnimation", canvas).Owner();
    auto& curtain = root.AddComponent<BackCurtainAnimation>();
    for (int side = 0; side < 2; ++side) {
        // One number serves as both anchor and pivot, so each leaf is pinned to its own side of
        // the screen and grows towards the middle when its width increases.
        const float edge = side == 0 ? 0.0f : 1.0f;
        GameObject& leaf = world.CreateObject(side == 0 ? "leftRT" : "rightRT", &root);
        auto& rect = leaf.AddComponent<engine::RectTransform>();
        rect.SetAnchors({edge, 0.0f}, {edge, 1.0f});
        rect.SetPivot({edge, 0.5f});
        // The anchors span the full height, so a height of 0 here means no difference from the
        // parent's height. The width starts at the opened size, which leaves the curtain open.
        rect.SetSizeDelta({curtain.minOpenedSize, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        // The velvet picture stretched over the leaf: its folds bunch up as the leaf opens.
        auto& velvet = leaf.AddComponent<engine::Image>();
        // Without the picture the leaf falls back to a plain colour, so the curtain still covers
        // the screen.
        if (auto picture = UiPictures::Get("curtain")) {
            velvet.SetSprite(std::move(picture));
        } else {
            velvet.SetColor(CURTAIN);
        }
        (side == 0 ? curtain.leftRT : curtain.rightRT) = &rect;
    }
    // The default takes the widest class, so an unmatched ratio gets leaves that are too wide
    // rather than a gap. By the formula 4:3 gives 720 + 40 = 760, 16:9 gives 960 + 40 = 1000 and
    // 2.4 gives 1296 + 40 = 1336.
    curtain.sizeX_Def = closedLeaf(2.4);
    curtain.sizeX_RATIO_4_X_3 = closedLeaf(4.0 / 3.0);
    curtain.sizeX_RATIO_3_X_2 = closedLeaf(1.5);
    curtain.sizeX_RATIO_16_X_10 = closedLeaf(1.6);
    curtain.sizeX_RATIO_5_X_3 = closedLeaf(5.0 / 3.0);
    curtain.sizeX_RATIO_17_X_10 = closedLeaf(1.7);
    curtain.sizeX_RATIO_16_X_9 = closedLeaf(16.0 / 9.0);
    curtain.sizeX_RATIO_18_5_X_9 = closedLeaf(18.5 / 9.0);
    curtain.sizeX_RATIO_19_5_X_10 = closedLeaf(1.95);
    curtain.sizeX_RATIO_18_X_9 = closedLeaf(2.0);
    curtain.sizeX_RATIO_18_7_X_9 = closedLeaf(18.7 / 9.0);
    curtain.sizeX_RATIO_19_X_9 = closedLeaf(19.0 / 9.0);
    curtain.sizeX_RATIO_19_3_X_9 = closedLeaf(19.3 / 9.0);
    // The widest class also serves everything wider (20:9 and beyond).
    curtain.sizeX_RATIO_19_5_X_9 = closedLeaf(2.4);
}

void buildStartPause(World& world, GameObject& canvas) {
    GameObject& root = stretched(world, "StartPauseScreen", canvas).Owner();
    auto& screen = root.AddComponent<StartPauseScreen>();
    screen.cg = &root.AddComponent<engine::CanvasGroup>();
    // The parts below are children of this window and are placed relative to it, so moving or
    // resizing the window carries them along.
    screen.windowRt = &element(world, "window", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f}, {760.0f, 560.0f});
    GameObject& window = screen.windowRt->Owner();
    LayoutKit::PanelImage(window);
    LayoutKit::Icon(world, "titleIcon", window, {0.5f, 1.0f}, {-230.0f, -84.0f}, {96.0f, 96.0f}, "hint");
    LayoutKit::Localized(LayoutKit::InkLabel(world, "titleText", window, {0.5f, 1.0f}, {30.0f, -84.0f}, {460.0f, 100.0f}, 64.0f),
                         content::LocaKeys::GAME_TITLE);
    // Created without words, like the main button's caption below; both pointers go to the screen,
    // while the title gets its text from a key.
    screen.descrText = &LayoutKit::InkLabel(world, "descrText", window, {0.5f, 1.0f}, {0.0f, -170.0f}, {700.0f, 80.0f}, 32.0f);
    screen.startContinueBtn = &button(world, "startContinueBtn", window, {0.5f, 0.5f}, {0.0f, -20.0f}, {460.0f, 130.0f}, BUTTON);
    screen.startContinueBtnText = &label(world, "startContinueBtnText", screen.startContinueBtn->Owner(), {0.5f, 0.5f},
                                         {0.0f, 0.0f}, {440.0f, 120.0f}, 48.0f);
    // The two small buttons sit 120 units either side of the window's middle and are 120 wide,
    // which leaves a gap of 120 between them.
    screen.optionsBtn = &button(world, "optionsBtn", window, {0.5f, 0.0f}, {-120.0f, 90.0f}, {120.0f, 120.0f}, BUTTON);
    label(world, "optionsText", screen.optionsBtn->Owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}, 56.0f, "\u2699");
    screen.helpBtn = &button(world, "helpBtn", window, {0.5f, 0.0f}, {120.0f, 90.0f}, {120.0f, 120.0f}, BUTTON);
    label(world, "helpText", screen.helpBtn->Owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}, 56.0f, "?");
}

// The panel's floating +N / -N: it starts just below the count and drifts down, into the screen.
IncrementAnim& incrementLabel(World& world, GameObject& panel, float x) {
    constexpr float START_Y = -30.0f;
    constexpr float END_Y = -100.0f;
    engine::Text& text = LayoutKit::Label(world, "incrementAnim", panel, {0.0f, 0.0f}, {x, START_Y}, {200.0f, 70.0f}, 48.0f);
    auto& anim = text.Owner().AddComponent<IncrementAnim>();
    anim.counterText = &text;
    // Start and end share the same x, so the label moves straight down by 70 units, from -30 to
    // -100. The label itself is created at the start position.
    anim.startAnimPos = {x, START_Y};
    anim.endAnimPos = {x, END_Y};
    // Starts inactive, so nothing of it is drawn until it is switched on.
    text.Owner().SetActive(false);
    return anim;
}

// Shown, a panel hangs 24 units below the top edge; hidden, it waits just above it. Near the
// side edges, so that on a 4:3 screen it covers at most the outer plate of the HUD's top bar.
constexpr Vec2 PANEL_SIZE{HudMetrics::LIFE_PANEL.W, HudMetrics::LIFE_PANEL.H};
constexpr float PANEL_SHOWN_Y = HudMetrics::LIFE_PANEL.Y;
// The panels hang from the top edge by their top corner, so a y equal to the height puts the
// bottom edge exactly on the screen's edge, and the extra 30 lifts it clear. A panel 100 high
// would wait at 130.
constexpr float PANEL_HIDDEN_Y = PANEL_SIZE.Y + 30.0f;

void buildPanels(World& world, GameObject& canvas) {
    {
        // Anchor and pivot are both the top left corner, so X is the gap to the left edge. The
        // coins panel mirrors this with the top right corner.
        GameObject& root = element(world, "LifePanel", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {HudMetrics::LIFE_PANEL.X, PANEL_SHOWN_Y}, PANEL_SIZE).Owner();
        LayoutKit::PanelImage(root);
        auto& panel = root.AddComponent<LifePanel>();
        panel.showPos = {HudMetrics::LIFE_PANEL.X, PANEL_SHOWN_Y};
        panel.hidePos = {HudMetrics::LIFE_PANEL.X, PANEL_HIDDEN_Y};
        LayoutKit::Icon(world, "lifeIcon", root, {0.0f, 0.5f}, {58.0f, 0.0f}, {104.0f, 104.0f}, "heart");
        panel.lifeCounterText = &label(world, "lifeCounterText", root, {0.0f, 0.5f}, {58.0f, 2.0f}, {80.0f, 80.0f}, 42.0f);
        panel.timerText = &LayoutKit::InkLabel(world, "timerText", root, {0.0f, 0.5f}, {178.0f, 0.0f}, {130.0f, 80.0f}, 36.0f);
        // Must stay the first button pushed: ResourcePanel::InteractionEnabled() looks only at the
        // front of this list.
        panel.buttons.push_back(&button(world, "plusBtn", root, {1.0f, 0.5f}, {-48.0f, 0.0f}, {72.0f, 72.0f}, BUTTON));
        label(world, "plusText", panel.buttons.back()->Owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}, 52.0f, "+");
        panel.incrementAnim = &incrementLabel(world, root, 100.0f);
        UIManager::RegisterLifePanel(&panel);
    }
    {
        GameObject& root = element(world, "CoinsPanel", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {HudMetrics::COIN_PANEL.X, PANEL_SHOWN_Y}, PANEL_SIZE).Owner();
        LayoutKit::PanelImage(root);
        auto& panel = root.AddComponent<CoinsPanel>();
        panel.showPos = {HudMetrics::COIN_PANEL.X, PANEL_SHOWN_Y};
        panel.hidePos = {HudMetrics::COIN_PANEL.X, PANEL_HIDDEN_Y};
        // The icon's rectangle is kept in the panel, unlike that of the life icon, which nothing
        // here stores.
        panel.coinIcon = LayoutKit::Icon(world, "coinIcon", root, {0.0f, 0.5f}, {58.0f, 0.0f}, {88.0f, 88.0f}, "coin")
                             .GetRectTransform();
        panel.coinsText = &LayoutKit::InkLabel(world, "coinsText", root, {0.0f, 0.5f}, {170.0f, 0.0f}, {140.0f, 80.0f}, 44.0f);
        panel.buttons.push_back(&button(world, "plusBtn", root, {1.0f, 0.5f}, {-48.0f, 0.0f}, {72.0f, 72.0f}, BUTTON));
        label(world, "plusText", panel.buttons.back()->Owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}, 52.0f, "+");
        // Both the plus button and a purchase the balance cannot pay offer free coins.
        panel.buttons.back()->OnClickEvent.Add(&panel, &panel, [] { UIManager::FreeCoinsScreenShow(); });
        shop::ShopManager::OnFreeCoinsScreenRequestedEvent().Add(&panel, &panel, [] { UIManager::FreeCoinsScreenShow(); });
        panel.incrementAnim = &incrementLabel(world, root, 170.0f);
        UIManager::RegisterCoinsPanel(&panel);
    }
}

// The panels draw over the popups and their dimmed backdrops: the balance a popup changes stays
// readable, and reward coins fly to a panel over the popup that pays them.
void raisePanels(GameObject& canvas) {
    // Each call moves a panel to the end, so the coins panel ends up last, just above the lives
    // panel. A panel missing from the canvas is skipped.
    for (const char* name : {"LifePanel", "CoinsPanel"}) {
        if (GameObject* panel = canvas.Child(name)) panel->SetAsLastSibling();
    }
}

void buildRateGame(World& world, GameObject& canvas) {
    // The root gets no visible children, since the screen's Show finishes without drawing; it
    // exists so that UIManager has a screen to call.
    GameObject& root = stretched(world, "RateGameScreen", canvas).Owner();
    auto& screen = root.AddComponent<RateGameScreen>();
    screen.isPopup = true;
    UIManager::RegisterRateGameScreen(&screen);
    root.SetActive(false);
}

void buildPreloader(World& world, GameObject& canvas) {
    GameObject& root = stretched(world, "PreloaderScreen", canvas).Owner();
    auto& screen = root.AddComponent<PreloaderScreen>();
    GameObject& fader = stretched(world, "backgroundFaderImg", root).Owner();
    screen.backgroundFaderImg = &fader.AddComponent<engine::Image>();
    // Black with zero alpha: the layer covers the whole screen but dims nothing until its alpha is
    // raised.
    screen.backgroundFaderImg->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The level takes no taps while it loads, and the preloader still fades out when play has
    // begun: its dimming must not swallow the player's first taps.
    screen.backgroundFaderImg->SetRaycastTarget(false);
    GameObject& ring = element(world, "CirclePreloader", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f}).Owner();
    auto& indicator = ring.AddComponent<CirclePreloader>();
    indicator.cg = &ring.AddComponent<engine::CanvasGroup>();
    constexpr int CELLS = 8;
    for (int i = 0; i < CELLS; ++i) {
        // Starts at the top and goes clockwise, because the angle shrinks with i: cell 0 is at (0,
        // 80), cell 1 at about (56.6, 56.6) and cell 2 at (80, 0). activeCells keeps the same
        // order, so walking through the list goes round the ring.
        const double angle = 3.14159265358979 / 2.0 - i * 2.0 * 3.14159265358979 / CELLS;
        const Vec2 at{static_cast<float>(80.0 * std::cos(angle)), static_cast<float>(80.0 * std::sin(angle))};
        engine::Image& cell = LayoutKit::Icon(world, "cell" + std::to_string(i), ring, {0.5f, 0.5f}, at, {44.0f, 44.0f}, "star");
        indicator.activeCells.push_back(&cell.Owner());
    }
    screen.preloader = &indicator;
    // The ring and the root are switched off separately, so both must be active before the ring
    // shows; the fader can work without it.
    ring.SetActive(false);
    UIManager::RegisterPreloaderScreen(&screen);
    root.SetActive(false);
}

}  // namespace

GameObject& ScreensLayout::BuildMainCanvas(World& world) {
    GameObject& canvas = world.CreateObject(CANVAS);
    canvas.AddComponent<engine::RectTransform>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    // Matches the height alone, so the canvas stays REFERENCE_HEIGHT units high and only its width
    // follows the aspect ratio. The widths of the closed curtain leaves rely on this.
    scaler.SetMatchWidthOrHeight(1.0f);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(CANVAS_SORT_ORDER);
    canvas.AddComponent<MainCanvas>();
    buildCurtain(world, canvas);
    buildStartPause(world, canvas);
    buildPanels(world, canvas);
    PopupsLayout::Build(world, canvas);
    // Must come after the popups are built, or they would cover the panels, and before the last
    // two screens, which are added later and so draw above the panels. The preloader comes last
    // and lies over everything else on this canvas.
    raisePanels(canvas);
    buildRateGame(world, canvas);
    buildPreloader(world, canvas);
    return canvas;
}

GameObject& ScreensLayout::BuildPrestartScreen(World& world) {
    GameObject& root = world.CreateObject("GamePrestartScreen");
    root.AddComponent<engine::RectTransform>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    scaler.SetMatchWidthOrHeight(1.0f);
    // A root canvas of its own with its own sorting order, so its place relative to the main
    // canvas does not depend on which of the two is built first.
    root.AddComponent<engine::Canvas>().SetSortingOrder(PRESTART_SORT_ORDER);
    auto& screen = root.AddComponent<GamePrestartScreen>();
    screen.cg = &root.AddComponent<engine::CanvasGroup>();
    screen.BackColor = Color{0.09f, 0.08f, 0.13f, 1.0f};
    screen.backImg = &stretched(world, "backImg", root).Owner().AddComponent<engine::Image>();
    // A flat, opaque background: the software renderer then draws nothing of the game behind it.
    LayoutKit::Icon(world, "titleIcon", root, {0.5f, 0.5f}, {-330.0f, 130.0f}, {150.0f, 150.0f}, "hint");
    LayoutKit::Localized(label(world, "titleText", root, {0.5f, 0.5f}, {70.0f, 130.0f}, {700.0f, 160.0f}, 110.0f),
                         content::LocaKeys::GAME_TITLE);
    auto& track = element(world, "progressSlider", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -110.0f}, {900.0f, 72.0f});
    LayoutKit::PanelImage(track.Owner());
    // The fill sits inside the track's frame and keeps its rounded ends at any length.
    auto& fillArea = stretched(world, "fillArea", track.Owner());
    // A margin of 14 on each side turns the 900 by 72 track into an area of 872 by 44, the size
    // given to the fill's picture below. Change the track, the margin and that size together.
    fillArea.SetOffsetMin({14.0f, 14.0f});
    fillArea.SetOffsetMax({-14.0f, -14.0f});
    auto& fill = stretched(world, "fill", fillArea.Owner());
    LayoutKit::ButtonImage(fill.Owner(), {872.0f, 44.0f});
    auto& slider = track.Owner().AddComponent<engine::Slider>();
    // A progress display, not a control the player cannot use: no greyed-out tint.
    engine::Selectable::ColorBlock colors;
    // The slider is made non-interactable below, so the Disabled colour is the one that applies;
    // white leaves the picture's own colours unchanged.
    colors.Disabled = Color::White();
    slider.SetColors(colors);
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    screen.progressSlider = &slider;
    return root;
}

}  // namespace vellmoor::ui
