#include "src/app/GameHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/content/DeviceTools.h"
#include "src/content/GameSizeSettings.h"
#include "src/content/LevelText.h"
#include "src/gameplay/BombContainer.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/CamScroll.h"
#include "src/gameplay/CamZoomInfo.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/FeedbackIcon.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/MissIconsPool.h"
#include "src/gameplay/StarsScoreText.h"
#include "src/gameplay/SuccessIconsPool.h"
#include "src/gameplay/TimerText.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/HudMetrics.h"
#include "src/ui/LayoutKit.h"
#include "src/ui/LifePanel.h"
#include "src/ui/MarkPictures.h"
#include "src/ui/ScreensLayout.h"
#include "src/ui/UIManager.h"
#include "src/ui/UiPictures.h"
#include "src/ui/widgets/GlowText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vellmoor::app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using ui::HudMetrics;
using ui::HudRect;
using ui::LayoutKit;

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 BOTTOM_RIGHT{1.0f, 0.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr Vec2 RIGHT{1.0f, 0.5f};
constexpr float BAR_Y = HudMetrics::BAR_Y;
constexpr float SLOT_STEP = 215.0f;
constexpr float SLOT_SIDE = 150.0f;
// The picture keeps clear of the slot's frame.
constexpr float PICTURE_SIDE = 118.0f;
constexpr float TICK_SIDE = 104.0f;
constexpr Vec2 BOTTOM_BAR_SIZE{HudMetrics::SEARCH_LIST.W, HudMetrics::SEARCH_LIST.H};
constexpr float BOTTOM_BAR_Y = HudMetrics::SEARCH_LIST.Y;
constexpr Vec2 HINT_CORNER{HudMetrics::HINT_BUTTON.X, HudMetrics::HINT_BUTTON.Y};
constexpr float HINT_SIDE = HudMetrics::HINT_BUTTON.W;
constexpr float MISS_MARK_SIDE = 110.0f;
// The column is as tall as the canvas allows above the hint button: its top 20 units below the
// screen's edge, its foot 15 above the button's.
constexpr float SIDE_SLOT_STEP = 168.0f;
constexpr Vec2 SIDE_BAR_SIZE{SLOT_SIDE + 40.0f, GameHud::ITEM_SLOTS * SIDE_SLOT_STEP + 30.0f};
constexpr float SIDE_BAR_TOP = -20.0f;
constexpr float SIDE_HINT_Y = 100.0f;
// The zoom label hangs under the pause button; the scroll bars keep clear of the screen's edges,
// the top bar and the search list.
constexpr Vec2 ZOOM_LABEL_AT{0.0f, -165.0f};
constexpr float SCROLL_THICKNESS = 10.0f;
constexpr float SCROLL_MARGIN = 40.0f;
constexpr float SCROLL_EDGE = 24.0f;
constexpr float SCROLL_TOP = 150.0f;
const Color SCROLL_BAR = Color::FromHex(0xFFF6E0, 0.75f);
const Color POINTS = Color::FromHex(0xFFE066);
const Color MISS = Color::FromHex(0xFF4A3A);
const Color GLOW = Color::FromHex(0xFFD54A, 0.85f);
// A found item's picture stays in its slot, faded under the tick.
const Color FOUND_PICTURE = Color::FromHex(0xFFFFFF, 0.4f);
const Color HINT_GLOW = Color::FromHex(0xFFD040);
const Color COMBO_FILL = Color::FromHex(0xFFB030);
const Color COMBO_ACTIVE = Color::FromHex(0xC8341C);

// A tappable picture of the package, or a flat colour without one.
engine::Image& buttonPicture(engine::RectTransform& rect, const std::string& pictureName, Color fallback) {
    auto& img = rect.Owner().AddComponent<engine::Image>();
    if (auto sprite = ui::UiPictures::Get(pictureName)) {
        img.SetSprite(std::move(sprite));
        img.SetPreserveAspect(true);
    } else {
        img.SetColor(fallback);
    }
    return img;
}

// A flat colour; only the parts of a panel or a button take taps, not the glows and bars on them.
engine::Image& flat(engine::RectTransform& rect, Color color, bool takesTaps = false) {
    auto& img = rect.Owner().AddComponent<engine::Image>();
    img.SetColor(color);
    img.SetRaycastTarget(takesTaps);
    return img;
}

// A panel of the top bar with an icon on its left and a label filling the rest. The panel
// object holds no picture itself, so that what lies behind its back (the timer's glow) hides
// with it.
GameObject& iconPanel(World& world, const std::string& name, GameObject& parent, float x, float width,
                      const std::string& icon, const std::string& labelName, engine::Text*& label,
                      engine::Image** behind = nullptr) {
    auto& panel = LayoutKit::Element(world, name, parent, TOP, {x, BAR_Y}, {width, 90.0f});
    if (behind != nullptr) {
        // A little larger than the panel, so that it shows around it.
        auto& glowRect = LayoutKit::Element(world, "tutorBackImg", panel.Owner(), CENTRE, {}, {width + 40.0f, 130.0f});
        *behind = &flat(glowRect, GLOW);
        glowRect.Owner().SetActive(false);
    }
    LayoutKit::PanelImage(LayoutKit::Stretched(world, "panelBack", panel.Owner()).Owner());
    LayoutKit::Icon(world, name + "Icon", panel.Owner(), {0.0f, 0.5f}, {44.0f, 0.0f}, {72.0f, 72.0f}, icon);
    label = &LayoutKit::InkLabel(world, labelName, panel.Owner(), CENTRE, {36.0f, 0.0f}, {width - 90.0f, 80.0f}, 52.0f);
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
    return panel.Owner();
}

engine::RectTransform& rectOf(GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

gameplay::TimerText& buildTimer(World& world, GameObject& root, GameHud::Parts& parts) {
    GameObject& panel = iconPanel(world, "timerTextPanel", root, HudMetrics::TIMER_PANEL.X, HudMetrics::TIMER_PANEL.W, "timer", "timerText",
                                  parts.TimerLabel, &parts.TimerGlow);
    ui::UIManager::RegisterTimerTextPanel(&panel);
    // A wrong tap's penalty slides down out of the panel.
    auto& penalty = LayoutKit::Label(world, "timerPenaltyText", panel, CENTRE, {36.0f, -70.0f}, {160.0f, 70.0f}, 56.0f);
    penalty.SetColor(MISS);
    penalty.SetAlignment(engine::TextAlignment::MiddleCenter);
    auto& timer =
        panel.AddComponent<gameplay::TimerText>(parts.TimerLabel, parts.TimerGlow, &penalty);
    timer.defColor = LayoutKit::INK;
    return timer;
}

gameplay::ComboIndicator& buildCombo(World& world, GameObject& root, GameHud::Parts& parts) {
    constexpr HudRect AT = HudMetrics::COMBO_PANEL;
    auto& combo = LayoutKit::Element(world, "ComboIndicator", root, TOP, {AT.X, AT.Y}, {AT.W, AT.H});
    combo.Owner().AddComponent<engine::CanvasGroup>();
    LayoutKit::PanelImage(combo.Owner());
    // The fill runs along the panel's foot and empties over the multiplier's 5 seconds.
    auto& fillRect = LayoutKit::Element(world, "progressImg", combo.Owner(), {0.5f, 0.0f}, {0.0f, 9.0f}, {150.0f, 10.0f});
    auto& fill = flat(fillRect, COMBO_FILL);
    fill.SetType(engine::Image::ImageType::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    parts.ComboLabel = &LayoutKit::InkLabel(world, "multiplierText", combo.Owner(), CENTRE, {0.0f, 6.0f}, {160.0f, 70.0f}, 52.0f);
    parts.ComboLabel->SetAlignment(engine::TextAlignment::MiddleCenter);
    // The glow is a bright copy over the label that flashes and fades; it pulses with the label.
    auto& glowCopy = LayoutKit::Label(world, "glowText", parts.ComboLabel->Owner(), CENTRE, {}, {160.0f, 70.0f}, 52.0f);
    glowCopy.SetAlignment(engine::TextAlignment::MiddleCenter);
    glowCopy.SetColor(Color::FromHex(0xFFF6C0));
    glowCopy.Owner().SetActive(false);
    auto& glow = parts.ComboLabel->Owner().AddComponent<ui::GlowText>();
    glow.mainText = parts.ComboLabel;
    glow.glowText = &glowCopy;
    auto& indicator = combo.Owner().AddComponent<gameplay::ComboIndicator>(&fill, parts.ComboLabel, &glow);
    indicator.notActiveStateColor = LayoutKit::INK;
    indicator.activeStateColor = COMBO_ACTIVE;
    return indicator;
}

// A plate of the top bar stands in a holder over the whole canvas, whose group fades the plate
// out while a resource panel stands over it.
GameObject& placeFor(World& world, GameObject& root, const std::string& name) {
    GameObject& holder = LayoutKit::Stretched(world, name + "Place", root).Owner();
    holder.AddComponent<engine::CanvasGroup>();
    return holder;
}

void buildTopBar(World& world, GameObject& root, GameHud::Parts& parts, GameHud::Arrangement& arrangement) {
    parts.TopPanel = &LayoutKit::Element(world, "topPanel", root, TOP, {0.0f, BAR_Y}, {1920.0f, 140.0f});

    constexpr HudRect LEVEL = HudMetrics::LEVEL_PANEL;
    auto& level = LayoutKit::Element(world, "levelPanel", placeFor(world, root, "level"), TOP, {LEVEL.X, LEVEL.Y},
                                     {LEVEL.W, LEVEL.H});
    LayoutKit::PanelImage(level.Owner());
    parts.LevelLabel = &LayoutKit::InkLabel(world, "levelText", level.Owner(), CENTRE, {}, {220.0f, 80.0f}, 40.0f);
    parts.LevelLabel->SetAlignment(engine::TextAlignment::MiddleCenter);
    parts.LevelLabel->Owner().AddComponent<content::LevelText>();

    parts.Timer = &buildTimer(world, placeFor(world, root, "timer"), parts);

    constexpr HudRect PAUSE = HudMetrics::PAUSE_BUTTON;
    auto& pause = LayoutKit::Element(world, "pauseBtn", placeFor(world, root, "pause"), TOP, {PAUSE.X, PAUSE.Y},
                                     {PAUSE.W, PAUSE.H});
    buttonPicture(pause, "button_pause", LayoutKit::BUTTON);
    parts.PauseBtn = &pause.Owner().AddComponent<engine::Button>();

    GameObject& stars = iconPanel(world, "starsPanel", placeFor(world, root, "stars"), HudMetrics::STARS_PANEL.X,
                                  HudMetrics::STARS_PANEL.W, "star", "starsText", parts.StarsLabel);
    parts.Stars = &stars.AddComponent<gameplay::StarsScoreText>(parts.StarsLabel);

    parts.Combo = &buildCombo(world, placeFor(world, root, "combo"), parts);

    for (GameObject* element : {&parts.TopPanel->Owner(), &level.Owner(), &parts.Timer->Owner(), &pause.Owner(),
                                &stars, &parts.Combo->Owner()}) {
        auto& rect = rectOf(*element);
        arrangement.TopBar.emplace_back(&rect, rect.AnchoredPosition().X);
        if (element == &parts.TopPanel->Owner()) continue;
        arrangement.Plates.emplace_back(element->Parent()->GetComponent<engine::CanvasGroup>(), &rect);
    }
}

// A square mark of the slot (a glow, the tick, the found picture) centred on its parent; it
// never catches a tap.
engine::Image& mark(World& world, const std::string& name, GameObject& parent, float side,
                    std::shared_ptr<const engine::Sprite> sprite, Color color) {
    auto& rect = LayoutKit::Element(world, name, parent, CENTRE, {}, {side, side});
    auto& img = rect.Owner().AddComponent<engine::Image>();
    img.SetSprite(std::move(sprite));
    img.SetColor(color);
    img.SetRaycastTarget(false);
    return img;
}

gameplay::ItemPreviewImage& buildSlot(World& world, GameObject& panel, int index, GameHud::Arrangement& arrangement) {
    // The frame stays when the slot's picture closes; the slot itself holds the picture. The
    // layout places both.
    auto& frame = LayoutKit::Element(world, "slotFrame" + std::to_string(index), panel, CENTRE, {}, {SLOT_SIDE, SLOT_SIDE});
    LayoutKit::PanelImage(frame.Owner(), "slot");
    gameplay::ItemPreviewImage::Decor decor{&frame.Owner(), nullptr, nullptr};
    decor.HintGlow = &mark(world, "hintGlow", frame.Owner(), SLOT_SIDE * 1.9f, ui::MarkPictures::Glow(), HINT_GLOW);
    decor.HintGlow->Owner().SetActive(false);
    auto& found = LayoutKit::Stretched(world, "foundMark", frame.Owner());
    decor.FoundMark = &found.Owner();
    decor.FoundPicture = &mark(world, "foundPicture", found.Owner(), PICTURE_SIDE, nullptr, FOUND_PICTURE);
    decor.FoundPicture->SetPreserveAspect(true);
    mark(world, "tick", found.Owner(), TICK_SIDE, ui::MarkPictures::Tick(), Color::White());
    found.Owner().SetActive(false);
    auto& slot = LayoutKit::Element(world, "slot" + std::to_string(index), panel, CENTRE, {}, {PICTURE_SIDE, PICTURE_SIDE});
    arrangement.Slots.emplace_back(&frame, &slot);
    auto& img = slot.Owner().AddComponent<engine::Image>();
    img.SetPreserveAspect(true);
    img.SetRaycastTarget(false);
    decor.BombWarning = &mark(world, "bombWarning", slot.Owner(), SLOT_SIDE * 1.2f, ui::MarkPictures::Glow(), MISS);
    decor.BombWarning->Owner().SetActive(false);
    GameObject& bomb =
        LayoutKit::Icon(world, "bombContainer", slot.Owner(), {1.0f, 1.0f}, {-6.0f, -6.0f}, {56.0f, 56.0f}, "bomb").Owner();
    bomb.AddComponent<gameplay::BombContainer>();
    auto& bar = LayoutKit::Element(world, "bombProgress", slot.Owner(), {0.5f, 0.0f}, {0.0f, -10.0f}, {SLOT_SIDE - 20.0f, 14.0f});
    flat(bar, Color::FromHex(0x301010, 0.9f));
    auto& slider = bar.Owner().AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    auto& fillRect = LayoutKit::Stretched(world, "fill", bar.Owner());
    flat(fillRect, MISS);
    slider.SetFillRect(&fillRect);
    return slot.Owner().AddComponent<gameplay::ItemPreviewImage>(&img, &bomb, &slider, decor);
}

void buildBottomBar(World& world, GameObject& root, GameHud::Parts& parts, GameHud::Arrangement& arrangement) {
    // The side panel's backing takes the curtain's velvet, as the bands beside a narrow picture do.
    auto& backdrop = LayoutKit::Element(world, "itemsSidePanel", root, RIGHT, {}, {0.0f, ui::ScreensLayout::REFERENCE_HEIGHT});
    flat(backdrop, LayoutKit::VELVET, true);
    arrangement.SideBackdrop = &backdrop;

    auto& bottom = LayoutKit::Element(world, "itemsPreviewContainer", root, BOTTOM, {}, BOTTOM_BAR_SIZE);
    parts.BottomPanel = &bottom;
    LayoutKit::PanelImage(bottom.Owner());
    std::vector<gameplay::ItemPreviewImage*> slots;
    for (int i = 0; i < GameHud::ITEM_SLOTS; ++i) slots.push_back(&buildSlot(world, bottom.Owner(), i, arrangement));
    parts.Items = &bottom.Owner().AddComponent<gameplay::ItemsContainer>(slots);

    auto& hint = LayoutKit::Element(world, "hintBtn", root, BOTTOM_RIGHT, HINT_CORNER, {HINT_SIDE, HINT_SIDE});
    buttonPicture(hint, "hint", LayoutKit::BUTTON);
    auto& button = hint.Owner().AddComponent<engine::Button>();
    // The count sits on a badge at the button's upper right; with no hints left a "+" offers more.
    auto& counter = LayoutKit::Element(world, "counterPanel", hint.Owner(), {1.0f, 1.0f}, {-18.0f, -18.0f}, {56.0f, 56.0f});
    // The badges belong to the button: a tap on one presses it.
    flat(counter, Color::FromHex(0xD03030), true);
    parts.HintCountText = &LayoutKit::Label(world, "countText", counter.Owner(), CENTRE, {}, {56.0f, 56.0f}, 38.0f);
    parts.HintCountText->SetAlignment(engine::TextAlignment::MiddleCenter);
    auto& ads = LayoutKit::Element(world, "adsPanel", hint.Owner(), {1.0f, 1.0f}, {-18.0f, -18.0f}, {56.0f, 56.0f});
    flat(ads, Color::FromHex(0x3CB450), true);
    LayoutKit::Label(world, "adsText", ads.Owner(), CENTRE, {}, {56.0f, 56.0f}, 44.0f, "+")
        .SetAlignment(engine::TextAlignment::MiddleCenter);
    parts.HintBtn = &hint.Owner().AddComponent<gameplay::BoosterHintBtn>(&button, parts.HintCountText, &counter.Owner(),
                                                                      &ads.Owner());
}

// A scroll track (no picture of its own) with its bar stretched along it; the bar hides while the
// view is zoomed out.
gameplay::CamScroll& buildScroll(World& world, GameObject& root, const std::string& name, gameplay::CamScroll::ScrollType type,
                             engine::RectTransform*& track) {
    track = &LayoutKit::Element(world, name, root, {}, {}, {});
    auto& bar = LayoutKit::Stretched(world, "bar", track->Owner());
    flat(bar, SCROLL_BAR);
    return track->Owner().AddComponent<gameplay::CamScroll>(&bar, type);
}

void buildCamIndicators(World& world, GameObject& root, GameHud::Parts& parts, GameHud::Arrangement& arrangement) {
    auto& zoom = LayoutKit::Element(world, "CamZoomInfo", root, TOP, ZOOM_LABEL_AT, {220.0f, 60.0f});
    parts.ZoomLabel = &LayoutKit::Label(world, "zoomText", zoom.Owner(), CENTRE, {}, {220.0f, 60.0f}, 44.0f);
    parts.ZoomLabel->SetAlignment(engine::TextAlignment::MiddleCenter);
    parts.ZoomLabel->SetShadow(Color::FromHex(0x000000, 0.8f), {2.0f, -2.0f});
    parts.ZoomLabel->Owner().SetActive(false);
    zoom.Owner().AddComponent<gameplay::CamZoomInfo>(parts.ZoomLabel);
    arrangement.TopBar.emplace_back(&zoom, zoom.AnchoredPosition().X);
    arrangement.ScrollH = &buildScroll(world, root, "camScrollH", gameplay::CamScroll::ScrollType::Horizontal,
                                       arrangement.ScrollTrackH);
    arrangement.ScrollV = &buildScroll(world, root, "camScrollV", gameplay::CamScroll::ScrollType::Vertical,
                                       arrangement.ScrollTrackV);
}

std::vector<gameplay::FeedbackIcon*> buildPointsLabels(World& world, GameObject& root) {
    std::vector<gameplay::FeedbackIcon*> icons;
    for (int i = 0; i < GameHud::FEEDBACK_POOL_SIZE; ++i) {
        auto& icon = LayoutKit::Element(world, "successIcon" + std::to_string(i), root, CENTRE, {}, {200.0f, 80.0f});
        auto& label = LayoutKit::Label(world, "counterText", icon.Owner(), CENTRE, {}, {200.0f, 80.0f}, 60.0f);
        label.SetColor(POINTS);
        label.SetAlignment(engine::TextAlignment::MiddleCenter);
        icons.push_back(&icon.Owner().AddComponent<gameplay::FeedbackIcon>(&label));
        icon.Owner().SetActive(false);
    }
    return icons;
}

std::vector<gameplay::FeedbackIcon*> buildMissMarks(World& world, GameObject& root) {
    std::vector<gameplay::FeedbackIcon*> icons;
    for (int i = 0; i < GameHud::FEEDBACK_POOL_SIZE; ++i) {
        auto& icon = LayoutKit::Element(world, "missIcon" + std::to_string(i), root, CENTRE, {}, {MISS_MARK_SIDE, MISS_MARK_SIDE});
        // The whole mark fades, not only its penalty text.
        icon.Owner().AddComponent<engine::CanvasGroup>();
        auto& markRect = LayoutKit::Element(world, "missMark", icon.Owner(), CENTRE, {}, {MISS_MARK_SIDE, MISS_MARK_SIDE});
        auto& mark = markRect.Owner().AddComponent<engine::Image>();
        mark.SetSprite(ui::MarkPictures::Cross());
        mark.SetRaycastTarget(false);
        auto& penalty = LayoutKit::Label(world, "penaltyText", icon.Owner(), CENTRE, {0.0f, 80.0f}, {160.0f, 70.0f}, 52.0f);
        penalty.SetColor(MISS);
        penalty.SetAlignment(engine::TextAlignment::MiddleCenter);
        icons.push_back(&icon.Owner().AddComponent<gameplay::FeedbackIcon>(&penalty, &markRect.Owner()));
        icon.Owner().SetActive(false);
    }
    return icons;
}

}  // namespace

GameHud::GameHud(Parts parts, Arrangement arrangement, std::unique_ptr<gameplay::SuccessIconsPool> successIcons,
                 std::unique_ptr<gameplay::MissIconsPool> missIcons)
    : mParts(parts),
      mArrangement(std::move(arrangement)),
      mSuccessIcons(std::move(successIcons)),
      mMissIcons(std::move(missIcons)) {}

GameHud::~GameHud() = default;

void GameHud::Awake() { applyLayout(); }

void GameHud::Update() {
    const auto& screen = GetWorld().Static<engine::Screen>();
    if (screen.Width() != mLaidOutWidth || screen.Height() != mLaidOutHeight) applyLayout();
    keepClearOfPanels();
}

void GameHud::keepClearOfPanels() {
    ui::ResourcePanel* lives = ui::UIManager::GetLifePanel();
    ui::ResourcePanel* coins = ui::UIManager::GetCoinsPanel();
    // Beside an ultra-wide screen's side panel the coins panel keeps to the scene's part, clear of
    // the search list's column; the canvases share their scale, so the panel's width in units
    // is the HUD's.
    if (coins != nullptr) coins->ShiftX(mSidePanel ? -mArrangement.SideBackdrop->SizeDelta().X : 0.0f);
    const float step = GetWorld().GetTime().UnscaledDeltaTime() / ui::ResourcePanel::SHOW_SECS;
    for (auto [group, plate] : mArrangement.Plates) {
        const engine::Rect rect = plate->ScreenRect();
        bool covered = false;
        for (const ui::ResourcePanel* panel : {lives, coins}) {
            covered = covered || (panel != nullptr && panel->IsShown() && panel->ShownScreenRect().Overlaps(rect));
        }
        // The plate fades out while the panel slides in, and back while it slides out.
        const float alpha = covered ? std::max(0.0f, group->Alpha() - step) : std::min(1.0f, group->Alpha() + step);
        group->SetAlpha(alpha);
        group->SetBlocksRaycasts(!covered);
    }
}

void GameHud::applyLayout() {
    const auto& screen = GetWorld().Static<engine::Screen>();
    mLaidOutWidth = screen.Width();
    mLaidOutHeight = screen.Height();
    mSidePanel = content::DeviceTools::IsUltraWideScreen();
    // The scene's width plays no part in how the screen is shared.
    const content::GameSizeSettings sizes = content::DeviceTools::GetGameSizeSettingsBySceneWidth(ui::ScreensLayout::REFERENCE_WIDTH);
    const float camRectWidth = mSidePanel ? sizes.CamRectWidth : 1.0f;
    if (mArrangement.SceneCamera != nullptr) mArrangement.SceneCamera->SetViewportRect({0.0f, 0.0f, camRectWidth, 1.0f});
    if (mSidePanel) {
        // The canvas matches the screen's height, so a pixel is this many canvas units.
        const float unitsPerPixel = ui::ScreensLayout::REFERENCE_HEIGHT / static_cast<float>(mLaidOutHeight);
        const float panelWidth = static_cast<float>(sizes.ItemsPanelScreenWidth) * unitsPerPixel;
        layOutSidePanel(panelWidth);
        layOutScrollTracks(panelWidth, 0.0f);
    } else {
        layOutBottomBar();
        layOutScrollTracks(0.0f, BOTTOM_BAR_Y + BOTTOM_BAR_SIZE.Y * 0.5f);
    }
}

void GameHud::layOutScrollTracks(float rightInset, float bottomBand) {
    auto& across = *mArrangement.ScrollTrackH;
    across.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    across.SetOffsetMin({SCROLL_MARGIN, bottomBand + SCROLL_EDGE});
    across.SetOffsetMax({-rightInset - SCROLL_MARGIN, bottomBand + SCROLL_EDGE + SCROLL_THICKNESS});
    auto& down = *mArrangement.ScrollTrackV;
    down.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    down.SetOffsetMin({-rightInset - SCROLL_EDGE - SCROLL_THICKNESS, bottomBand + SCROLL_MARGIN});
    down.SetOffsetMax({-rightInset - SCROLL_EDGE, -SCROLL_TOP});
    mArrangement.ScrollH->Measure();
    mArrangement.ScrollV->Measure();
}

void GameHud::layOutBottomBar() {
    mArrangement.SideBackdrop->Owner().SetActive(false);
    for (auto [rect, x] : mArrangement.TopBar) rect->SetAnchoredPosition({x, rect->AnchoredPosition().Y});
    auto& bar = *mParts.BottomPanel;
    bar.SetAnchors(BOTTOM, BOTTOM);
    bar.SetSizeDelta(BOTTOM_BAR_SIZE);
    bar.SetAnchoredPosition({0.0f, BOTTOM_BAR_Y});
    for (int i = 0; i < ITEM_SLOTS; ++i) {
        const Vec2 at{(static_cast<float>(i) - (ITEM_SLOTS - 1) * 0.5f) * SLOT_STEP, 0.0f};
        mArrangement.Slots[i].first->SetAnchoredPosition(at);
        mArrangement.Slots[i].second->SetAnchoredPosition(at);
    }
    auto& hint = rectOf(mParts.HintBtn->Owner());
    hint.SetAnchors(BOTTOM_RIGHT, BOTTOM_RIGHT);
    hint.SetAnchoredPosition(HINT_CORNER);
}

void GameHud::layOutSidePanel(float panelWidth) {
    auto& backdrop = *mArrangement.SideBackdrop;
    backdrop.Owner().SetActive(true);
    backdrop.SetSizeDelta({panelWidth, ui::ScreensLayout::REFERENCE_HEIGHT});
    backdrop.SetAnchoredPosition({-panelWidth * 0.5f, 0.0f});
    // The top bar centres over the scene's part of the screen, half the panel to the left.
    for (auto [rect, x] : mArrangement.TopBar) rect->SetAnchoredPosition({x - panelWidth * 0.5f, rect->AnchoredPosition().Y});
    const float column = -panelWidth * 0.5f;
    auto& bar = *mParts.BottomPanel;
    bar.SetAnchors(TOP_RIGHT, TOP_RIGHT);
    bar.SetSizeDelta(SIDE_BAR_SIZE);
    bar.SetAnchoredPosition({column, SIDE_BAR_TOP - SIDE_BAR_SIZE.Y * 0.5f});
    for (int i = 0; i < ITEM_SLOTS; ++i) {
        const Vec2 at{0.0f, ((ITEM_SLOTS - 1) * 0.5f - static_cast<float>(i)) * SIDE_SLOT_STEP};
        mArrangement.Slots[i].first->SetAnchoredPosition(at);
        mArrangement.Slots[i].second->SetAnchoredPosition(at);
    }
    auto& hint = rectOf(mParts.HintBtn->Owner());
    hint.SetAnchors(BOTTOM_RIGHT, BOTTOM_RIGHT);
    hint.SetAnchoredPosition({column, SIDE_HINT_Y});
}

GameHud& GameHud::Build(World& world, const char* canvasName, engine::Camera* sceneCamera) {
    GameObject& root = world.CreateObject(canvasName);
    root.AddComponent<engine::RectTransform>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({ui::ScreensLayout::REFERENCE_WIDTH, ui::ScreensLayout::REFERENCE_HEIGHT});
    scaler.SetMatchWidthOrHeight(1.0f);
    Parts parts;
    Arrangement arrangement;
    arrangement.SceneCamera = sceneCamera;
    parts.Canvas = &root.AddComponent<engine::Canvas>();
    buildBottomBar(world, root, parts, arrangement);
    buildTopBar(world, root, parts, arrangement);
    buildCamIndicators(world, root, parts, arrangement);
    // The floating labels come last, so they draw over the bars they may cross.
    auto success = std::make_unique<gameplay::SuccessIconsPool>(buildPointsLabels(world, root));
    auto miss = std::make_unique<gameplay::MissIconsPool>(buildMissMarks(world, root));
    // Labels never catch a tap: the ones over the scene would swallow taps meant for its items.
    std::vector<engine::Text*> labels;
    root.GetComponentsInChildren(labels, true);
    for (auto* label : labels) label->SetRaycastTarget(false);
    return root.AddComponent<GameHud>(parts, std::move(arrangement), std::move(success), std::move(miss));
}

}  // namespace vellmoor::app
