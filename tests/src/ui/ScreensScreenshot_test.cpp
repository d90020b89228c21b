// The closed curtain and every popup of the game as the software renderer draws them, reached by playing the real game
// through the harness: the window is the sliced panel picture (its rounded corner shows what is
// behind), its buttons are their pictures (colour inside, dark outline at the edge), its icons
// are there, its title is ink on the panel, and it fits the screen at 16:9, 4:3 and 20:9.
// VELLMOOR_SCREENSHOTS=folder keeps the frames as PNG files to look at.
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/LayoutKit.h"
#include "tests/src/support/GameSim.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vellmoor::ui {
namespace {

using engine::Color;
using engine::Vec2;

enum class Look { Panel, Orange, Green, Blue, Red, Gold, Outline };

const char* name(Look look) {
    switch (look) {
        case Look::Panel: return "panel";
        case Look::Orange: return "orange";
        case Look::Green: return "green";
        case Look::Blue: return "blue";
        case Look::Red: return "red";
        case Look::Gold: return "gold";
        case Look::Outline: return "outline";
    }
    return "?";
}

// Colour families rather than exact values: gloss and shading move the exact colour around.
bool looks(Color c, Look look) {
    switch (look) {
        case Look::Panel: return c.R > 0.85f && c.G > 0.8f && c.B > 0.6f && c.B < 0.85f && c.R > c.B + 0.1f;
        case Look::Orange: return c.R > 0.6f && c.R > c.G + 0.15f && c.G > 0.3f && c.B < 0.4f;
        case Look::Green: return c.G > c.R + 0.1f && c.G > c.B + 0.1f;
        case Look::Blue: return c.B > c.R + 0.15f && c.B > 0.45f;
        case Look::Red: return c.R > 0.6f && c.G < 0.45f && c.B < 0.5f;
        case Look::Gold: return c.R > 0.75f && c.G > 0.55f && c.B < 0.45f;
        case Look::Outline: return c.R < 0.35f && c.G < 0.25f && c.B < 0.2f;
    }
    return false;
}

std::string describe(Color c) {
    return fmt::format("{:.0f},{:.0f},{:.0f}", c.R * 255, c.G * 255, c.B * 255);
}

class ScreensScreenshotTest : public ::testing::Test {
protected:
    void start(int width, int height, const std::string& setup) {
        mSim = std::make_unique<test::GameSim>();
        mWidth = width;
        mHeight = height;
        run(fmt::format("screen {} {}\n{}\nstart\n", width, height, setup));
    }

    void TearDown() override {
        mScreen.reset();
        mSim.reset();
    }

    void run(const std::string& script) { mSim->Run(script); }

    // Draws the frame; the named file is kept when VELLMOOR_SCREENSHOTS names a folder.
    void draw(const std::string& file) {
        const engine::DrawList& list = mBuilder.Build(mSim->Harness().GetWorld());
        if (!mScreen) mScreen = std::make_unique<engine::SdlOffscreen>(list.ScreenWidth, list.ScreenHeight);
        mScreen->Draw(list);
        if (const char* folder = std::getenv("VELLMOOR_SCREENSHOTS")) {
            std::string error;
            EXPECT_TRUE(mScreen->SavePng(std::filesystem::path(folder) / fmt::format("{}_{}x{}.png", file, mWidth, mHeight), error))
                << error;
        }
    }

    engine::RectTransform* find(const std::string& path) {
        engine::GameObject* object = nullptr;
        std::size_t from = 0;
        while (from <= path.size()) {
            const std::size_t slash = std::min(path.find('/', from), path.size());
            const std::string part = path.substr(from, slash - from);
            object = object == nullptr ? mSim->Harness().GetWorld().Find(part) : object->Child(part);
            if (object == nullptr) return nullptr;
            from = slash + 1;
        }
        return object->GetComponent<engine::RectTransform>();
    }

    // The pixel at a point of the element given as fractions of its screen rectangle.
    Color at(const std::string& path, Vec2 fraction) {
        engine::RectTransform* rect = find(path);
        if (rect == nullptr) {
            ADD_FAILURE() << "no element " << path;
            return Color::Clear();
        }
        const engine::Rect r = rect->ScreenRect();
        return mScreen->Pixel(static_cast<int>(r.X + r.Width * fraction.X), static_cast<int>(r.Y + r.Height * fraction.Y));
    }

    void expectLook(const std::string& path, Vec2 fraction, Look look) {
        const Color c = at(path, fraction);
        EXPECT_TRUE(looks(c, look)) << path << " at (" << fraction.X << ", " << fraction.Y << ") should be " << name(look)
                                    << ", is " << describe(c);
    }

    engine::Rect rectOf(const std::string& path) {
        engine::RectTransform* rect = find(path);
        if (rect == nullptr) ADD_FAILURE() << "no element " << path;
        return rect != nullptr ? rect->ScreenRect() : engine::Rect{};
    }

    // The pixel at an offset in screen pixels from the element's lower-left corner (negative
    // offsets count from the upper-right one).
    void expectPixel(const std::string& path, Vec2 offset, Look look) {
        const engine::Rect r = rectOf(path);
        const float x = offset.X >= 0.0f ? r.X + offset.X : r.XMax() + offset.X;
        const float y = offset.Y >= 0.0f ? r.Y + offset.Y : r.YMax() + offset.Y;
        const Color c = mScreen->Pixel(static_cast<int>(x), static_cast<int>(y));
        EXPECT_TRUE(looks(c, look)) << path << " at (" << offset.X << ", " << offset.Y << ") px should be " << name(look)
                                    << ", is " << describe(c);
    }

    // A window: the panel just inside its edge, its outline on the edge, what is behind in its
    // rounded corner, and the whole of it on the screen.
    void expectWindow(const std::string& screen) {
        const std::string window = screen + "/window";
        const engine::Rect r = rectOf(window);
        expectPixel(window, {14.0f, r.Height * 0.5f}, Look::Panel);
        expectPixel(window, {r.Width * 0.25f, 14.0f}, Look::Panel);
        expectPixel(window, {5.0f, r.Height * 0.5f}, Look::Outline);
        const Color corner = mScreen->Pixel(static_cast<int>(r.X) + 1, static_cast<int>(r.YMax()) - 2);
        const Color behind = mScreen->Pixel(static_cast<int>(r.X) - 3, static_cast<int>(r.YMax()) - 2);
        EXPECT_LT(std::abs(corner.R - behind.R) + std::abs(corner.G - behind.G) + std::abs(corner.B - behind.B), 0.15f)
            << window << " has square corners: " << describe(corner) << " against " << describe(behind);
        EXPECT_GE(r.X, 0.0f) << window << " leaves the screen";
        EXPECT_LE(r.XMax(), static_cast<float>(mWidth)) << window << " leaves the screen";
        EXPECT_GE(r.Y, 0.0f);
        EXPECT_LE(r.YMax(), static_cast<float>(mHeight));
    }

    // A button: its colour beside the caption, its dark outline at the bottom edge.
    void expectButton(const std::string& path, Look look) {
        const engine::Rect r = rectOf(path);
        expectPixel(path, {14.0f, r.Height * 0.5f}, look);
        expectPixel(path, {r.Width * 0.5f, r.Height * 0.055f}, Look::Outline);
    }

    // An inset cell (the slot picture): its outline along the top edge.
    void expectCell(const std::string& path) {
        const engine::Rect r = rectOf(path);
        expectPixel(path, {r.Width * 0.5f, -4.0f}, Look::Outline);
    }

    // Text in ink somewhere in the element's rectangle (a title that was laid out and drawn).
    void expectInk(const std::string& path) {
        engine::RectTransform* rect = find(path);
        ASSERT_NE(rect, nullptr) << path;
        const engine::Rect r = rect->ScreenRect();
        int inked = 0;
        for (int y = static_cast<int>(r.Y); y < static_cast<int>(r.YMax()); y += 2) {
            for (int x = static_cast<int>(r.X); x < static_cast<int>(r.XMax()); x += 2) {
                const Color c = mScreen->Pixel(x, y);
                inked += std::abs(c.R - LayoutKit::INK.R) < 0.08f && std::abs(c.G - LayoutKit::INK.G) < 0.08f &&
                         std::abs(c.B - LayoutKit::INK.B) < 0.08f;
            }
        }
        EXPECT_GT(inked, 20) << "no ink text in " << path;
    }

    std::unique_ptr<test::GameSim> mSim;
    engine::DrawListBuilder mBuilder;
    std::unique_ptr<engine::SdlOffscreen> mScreen;
    int mWidth = 0;
    int mHeight = 0;
};

TEST_F(ScreensScreenshotTest, TheFinishScreenShowsTheCountedRewardAndItsButtons) {
    // Level 5's items all lie clear of the 16:9 interface, which takes the taps over the scene.
    start(1920, 1080, std::string(test::GameSim::RESUMED_LEVEL) + "prefs.int vnellmoor_corvand_level 5");
    run(test::GameSim::PLAY);
    run("wait 1.5\n"
        "tap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\n"
        "wait_until screens.top == FinishScreen 10\nwait 6\n");
    draw("finish");
    expectWindow("FinishScreen");
    expectInk("FinishScreen/window/titleText");
    expectButton("FinishScreen/window/doubleRewardBtn", Look::Green);
    expectButton("FinishScreen/window/closeBtn", Look::Blue);
    expectLook("FinishScreen/window/starsIcon", {0.5f, 0.45f}, Look::Gold);
    expectLook("FinishScreen/window/starCoinsImgTr", {0.5f, 0.2f}, Look::Gold);
    expectLook("FinishScreen/window/doubleRewardBtn/iconImg", {0.5f, 0.2f}, Look::Gold);
    expectInk("FinishScreen/window/starsRewardCoinsText");
    expectInk("FinishScreen/window/starsLabel");
    expectInk("FinishScreen/window/timerRow/timerLabel");
    expectInk("FinishScreen/window/timerRow/timerCountText");
    expectLook("FinishScreen/window/timerRow/timerCoinsImgTr", {0.5f, 0.2f}, Look::Gold);
    expectInk("FinishScreen/window/timerRow/timerRewardCoinsText");
    // The panels sit over the popup's dimmed backdrop, the balance readable.
    expectLook("CoinsPanel", {0.5f, 0.9f}, Look::Panel);
    expectLook("CoinsPanel/coinIcon", {0.5f, 0.2f}, Look::Gold);
}

// The curtain closes while the finish screen opens: the level's HUD is gone from the gap between
// its leaves, only the scene shows there (the pause button stood in it, over the finish screen).
TEST_F(ScreensScreenshotTest, TheClosingCurtainShowsNoHudOverTheFinishScreen) {
    start(1920, 1080, "");
    run("wait_until state.game_state == InGame 3\nwait 1.5\n"
        "tap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\n"
        "wait_until screens.top == FinishScreen 10\nframes 6\n");
    draw("finish_curtain_closing");
    const engine::Rect left = rectOf("BackCurtainAnimation/leftRT");
    const engine::Rect pause = rectOf("pauseBtn");
    ASSERT_LT(left.XMax(), pause.X + pause.Width * 0.5f) << "the leaves have met already: no gap to look into";
    const Color c = mScreen->Pixel(static_cast<int>(pause.X + pause.Width * 0.5f), static_cast<int>(pause.Y + pause.Height * 0.3f));
    EXPECT_FALSE(looks(c, Look::Blue)) << "the pause button shows in the curtain's gap: " << describe(c);
}

// Level 1 has no countdown: the finish screen leaves out the time row and its coins.
TEST_F(ScreensScreenshotTest, WithoutACountdownTheFinishScreenLeavesOutTheTimeRow) {
    start(1920, 1080, "");
    run("wait_until state.game_state == InGame 3\nwait 1.5\n"
        "tap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\n"
        "wait_until screens.top == FinishScreen 10\nwait 6\n");
    draw("finish_untimed");
    expectInk("FinishScreen/window/starsLabel");
    expectLook("FinishScreen/window/starCoinsImgTr", {0.5f, 0.2f}, Look::Gold);
    expectLook("FinishScreen/window/timerRow/timerCoinsImgTr", {0.5f, 0.2f}, Look::Panel);
    expectLook("FinishScreen/window/timerRow/timerIcon", {0.5f, 0.45f}, Look::Panel);
}

// Over the free-coins screen the shop opens once that screen has left (0.4 s) and ends its own
// opening 0.5 s later: by then its panel is opaque, nothing of the screen below showing through.
TEST_F(ScreensScreenshotTest, TheShopIsOpaqueWhenItsOpeningEnds) {
    start(1920, 1080, "prefs.int vnellmoor_corvand_game_state 0\nprefs.int vnellmoor_corvand_level 3");
    run("wait_until screens.top == StartPauseScreen 5\nwait 1\npress CoinsPanel/plusBtn\n"
        "wait_until screens.top == FreeCoinsScreen 5\nwait 1\npress FreeCoinsScreen/window/shopBtn\n");
    run(fmt::format("wait {}\n", BaseScreen::HIDE_FADE_SECS + BaseScreen::SHOW_FADE_SECS + 0.02f));
    draw("shop_opened");
    expectWindow("ShopScreen");
    expectButton("ShopScreen/window/item0/btn", Look::Orange);
    expectButton("ShopScreen/window/item3/btn", Look::Green);
    expectButton("ShopScreen/window/closeBtn", Look::Blue);
    expectLook("ShopScreen/window/item0/coinIcon", {0.5f, 0.2f}, Look::Gold);
}

TEST_F(ScreensScreenshotTest, TheTimeOutLifeLoseAndRefillScreensFollowEachOther) {
    start(1920, 1080, std::string(test::GameSim::RESUMED_LEVEL) + "prefs.int vnellmoor_corvand_level 5\nprefs.int savedata_life_counter 1");
    run(test::GameSim::PLAY);
    run("wait_until screens.top == AddTimeScreen 190\nwait 1\n");
    draw("add_time");
    expectWindow("AddTimeScreen");
    expectInk("AddTimeScreen/window/titleText");
    expectInk("AddTimeScreen/window/helpDescrText");
    expectButton("AddTimeScreen/window/AdsBtn", Look::Green);
    expectButton("AddTimeScreen/window/closeBtn", Look::Blue);
    expectLook("AddTimeScreen/window/timerIcon", {0.13f, 0.44f}, Look::Orange);

    run("press AddTimeScreen/window/closeBtn\nwait_until screens.top == LifeLoseScreen 10\nwait 1\n");
    draw("life_lose");
    expectWindow("LifeLoseScreen");
    expectInk("LifeLoseScreen/window/titleText");
    expectButton("LifeLoseScreen/window/replayBtn", Look::Green);
    expectButton("LifeLoseScreen/window/closeBtn", Look::Blue);
    expectLook("LifeLoseScreen/window/lifeIcon", {0.5f, 0.3f}, Look::Red);
    expectLook("LifePanel/lifeIcon", {0.3f, 0.55f}, Look::Red);

    run("press LifeLoseScreen/window/replayBtn\nwait_until screens.top == LifeRefillScreen 10\nwait 1\n");
    draw("refill_lives");
    expectWindow("LifeRefillScreen");
    expectInk("LifeRefillScreen/window/lifesPanel/timerText");
    expectButton("LifeRefillScreen/window/lifesPanel/element0/buyBtn", Look::Orange);
    expectButton("LifeRefillScreen/window/lifesPanel/element0/adBtn", Look::Green);
    expectCell("LifeRefillScreen/window/lifesPanel/element0");
    expectLook("LifeRefillScreen/window/lifesPanel/element1/icon", {0.5f, 0.35f}, Look::Red);
    expectButton("LifeRefillScreen/window/closeBtn", Look::Blue);
    const float livesTab = at("LifeRefillScreen/window/lifesPanelToggleBtn", {0.1f, 0.5f}).B;
    const float hintsTab = at("LifeRefillScreen/window/hintsPanelToggleBtn", {0.1f, 0.5f}).B;
    EXPECT_GT(livesTab, hintsTab + 0.1f) << "the tab on show stands out";

    run("press LifeRefillScreen/window/hintsPanelToggleBtn\nwait 0.5\n");
    draw("refill_hints");
    expectInk("LifeRefillScreen/window/hintsPanel/hintCountText");
    expectButton("LifeRefillScreen/window/hintsPanel/element1/buyBtn", Look::Orange);
    expectLook("LifeRefillScreen/window/hintsPanel/element0/icon", {0.42f, 0.58f}, Look::Blue);
    EXPECT_GT(at("LifeRefillScreen/window/hintsPanelToggleBtn", {0.1f, 0.5f}).B,
              at("LifeRefillScreen/window/lifesPanelToggleBtn", {0.1f, 0.5f}).B + 0.1f);
}

TEST_F(ScreensScreenshotTest, TheBombScreenOffersToDefuse) {
    start(1920, 1080, std::string(test::GameSim::RESUMED_LEVEL) + "prefs.int vnellmoor_corvand_level 20");
    run(test::GameSim::PLAY);
    run("wait_until screens.top == BombScreen 60\nwait 1\n");
    draw("bomb");
    expectWindow("BombScreen");
    expectInk("BombScreen/window/titleText");
    expectInk("BombScreen/window/helpDescrText");
    expectButton("BombScreen/window/adBtn", Look::Green);
    expectButton("BombScreen/window/closeBtn", Look::Blue);
    expectLook("LifePanel", {0.5f, 0.9f}, Look::Panel);
}

// The start screen's popups at the three shapes of screen the game is laid out for.
TEST_F(ScreensScreenshotTest, TheStartScreensPopupsFitEveryScreenShape) {
    struct Shape {
        int Width, Height;
    };
    for (const Shape shape : {Shape{1920, 1080}, Shape{1440, 1080}, Shape{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.Width, shape.Height));
        mScreen.reset();
        start(shape.Width, shape.Height, "prefs.int vnellmoor_corvand_game_state 0\nprefs.int vnellmoor_corvand_level 3");
        run("wait_until screens.top == StartPauseScreen 5\nwait 1\n");
        draw("start");
        // The closed curtain is the velvet picture, its gold fringe along the bottom.
        expectPixel("BackCurtainAnimation/leftRT", {40.0f, 62.0f}, Look::Gold);
        expectPixel("BackCurtainAnimation/rightRT", {-40.0f, 62.0f}, Look::Gold);
        expectLook("CoinsPanel/coinIcon", {0.5f, 0.2f}, Look::Gold);
        expectLook("LifePanel/lifeIcon", {0.3f, 0.55f}, Look::Red);
        run("press StartPauseScreen/optionsBtn\nwait 1\n");
        draw("options");
        expectWindow("OptionsScreen");
        expectInk("OptionsScreen/window/titleText");
        expectInk("OptionsScreen/window/vibroToggle/caption");
        expectButton("OptionsScreen/window/okBtn", Look::Orange);
        expectButton("OptionsScreen/window/policyPrivacyBtn", Look::Blue);

        run("press OptionsScreen/window/okBtn\nwait 1\npress StartPauseScreen/helpBtn\nwait 1\n");
        draw("help");
        expectWindow("HelpScreen");
        expectInk("HelpScreen/window/descrText");
        expectButton("HelpScreen/window/okBtn", Look::Orange);

        run("press HelpScreen/window/okBtn\nwait 1\npress CoinsPanel/plusBtn\nwait 1\n");
        draw("free_coins");
        expectWindow("FreeCoinsScreen");
        expectInk("FreeCoinsScreen/window/countText");
        expectButton("FreeCoinsScreen/window/getbtn", Look::Green);
        expectButton("FreeCoinsScreen/window/shopBtn", Look::Orange);
        expectButton("FreeCoinsScreen/window/closebtn", Look::Blue);
        expectLook("FreeCoinsScreen/window/coinImg", {0.5f, 0.2f}, Look::Gold);

        run("press FreeCoinsScreen/window/shopBtn\nwait 2\n");
        draw("shop");
        expectWindow("ShopScreen");
        expectInk("ShopScreen/window/titleText");
        for (int i = 0; i < 4; ++i) {
            const std::string item = fmt::format("ShopScreen/window/item{}", i);
            expectCell(item);
            expectLook(item + "/coinIcon", {0.5f, 0.2f}, Look::Gold);
            expectInk(item + "/amountText");
            expectButton(item + "/btn", i == 3 ? Look::Green : Look::Orange);
        }
        expectButton("ShopScreen/window/closeBtn", Look::Blue);
        TearDown();
    }
}

// The start screen is no popup, yet a popup opened over it hides its window (its edges stuck out
// around a smaller popup) and brings it back when it closes. Where the start window lay beside
// the popup's window only the dimmed velvet of the closed curtain shows, never the panel or its
// outline.
TEST_F(ScreensScreenshotTest, APopupOverTheStartScreenHidesItsWindowUntilItCloses) {
    start(1920, 1080, "prefs.int vnellmoor_corvand_game_state 0\nprefs.int vnellmoor_corvand_level 3");
    run("wait_until screens.top == StartPauseScreen 5\nwait 1\n");
    const engine::Rect start = rectOf("StartPauseScreen/window");
    struct Popup {
        const char* Opener;
        const char* Screen;
        const char* Closer;
    };
    for (const Popup popup : {Popup{"StartPauseScreen/optionsBtn", "OptionsScreen", "OptionsScreen/window/okBtn"},
                              Popup{"CoinsPanel/plusBtn", "FreeCoinsScreen", "FreeCoinsScreen/window/closebtn"}}) {
        SCOPED_TRACE(popup.Screen);
        run(fmt::format("press {}\nwait 1\n", popup.Opener));
        draw(fmt::format("start_under_{}", popup.Screen));
        const engine::Rect over = rectOf(std::string(popup.Screen) + "/window");
        // A ring just inside the start window's edge, where its outline and panel were drawn.
        int beside = 0;
        for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
            const Vec2 ring[] = {{start.X + 10.0f, start.Y + start.Height * t},
                                 {start.XMax() - 10.0f, start.Y + start.Height * t},
                                 {start.X + start.Width * t, start.Y + 10.0f},
                                 {start.X + start.Width * t, start.YMax() - 10.0f}};
            for (const Vec2 p : ring) {
                if (p.X >= over.X - 4.0f && p.X <= over.XMax() + 4.0f && p.Y >= over.Y - 4.0f && p.Y <= over.YMax() + 4.0f) continue;
                ++beside;
                const Color c = mScreen->Pixel(static_cast<int>(p.X), static_cast<int>(p.Y));
                EXPECT_LT(c.G, c.R * 0.5f) << "the start window shows at (" << p.X << ", " << p.Y << "): " << describe(c);
            }
        }
        EXPECT_GT(beside, 10) << "the popup is smaller than the start window";
        run(fmt::format("press {}\nwait 1\n", popup.Closer));
        draw(fmt::format("start_after_{}", popup.Screen));
        expectWindow("StartPauseScreen");
        expectButton("StartPauseScreen/window/startContinueBtn", Look::Orange);
    }
}

// A price of the refill screen stands beside its coin, both inside their button, and is whole at
// the size drawn: on both tabs, four-digit prices included, at every shape.
TEST_F(ScreensScreenshotTest, ARefillPriceStandsBesideItsCoin) {
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.X >= outer.X && inner.Y >= outer.Y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
    };
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 768}, {2400, 1080}}) {
        start(width, height, "prefs.int vnellmoor_corvand_game_state 0\nprefs.int vnellmoor_corvand_level 3\n"
                             "prefs.int savedata_life_counter 2");
        run("wait_until screens.top == StartPauseScreen 5\nwait 1\npress LifePanel/plusBtn\n"
            "wait_until screens.top == LifeRefillScreen 5\nwait 1\n");
        std::size_t longest = 0;
        for (const std::string panel : {"lifesPanel", "hintsPanel"}) {
            if (panel == "hintsPanel") run("press LifeRefillScreen/window/hintsPanelToggleBtn\nwait 0.5\n");
            const nlohmann::json texts = mSim->Harness().Snapshot(nullptr, false)["texts"];
            for (int i = 0; i < 2; ++i) {
                const std::string button = fmt::format("LifeRefillScreen/window/{}/element{}/buyBtn", panel, i);
                SCOPED_TRACE(fmt::format("{} at {}x{}", button, width, height));
                const engine::Rect coin = rectOf(button + "/coinImg");
                const engine::Rect price = rectOf(button + "/buyBtnText");
                EXPECT_FALSE(coin.Overlaps(price)) << "the price covers its coin";
                EXPECT_TRUE(inside(coin, rectOf(button)) && inside(price, rectOf(button)));
                const auto drawn = std::find_if(texts.begin(), texts.end(), [&](const nlohmann::json& t) {
                    return t["path"].get<std::string>().ends_with(button + "/buyBtnText");
                });
                ASSERT_NE(drawn, texts.end()) << "no price drawn";
                EXPECT_EQ(drawn->value("fits", false), true) << (*drawn)["text"];
                longest = std::max(longest, (*drawn)["text"].get<std::string>().size());
            }
        }
        EXPECT_GE(longest, 4u) << "a price of four digits is among them";
        TearDown();
    }
}

// No panel covers another while a level is behind the screens: the rectangles of what shows of
// the HUD, the lives and coins panels and the screen's window share no area.
class PanelsApartTest : public ScreensScreenshotTest {
protected:
    static constexpr const char* SHORT_LEVELS =
        "config {\"ConfigVersion\": 1, \"ParamsOnStart\": {\"bombSecs\": 4, \"LifeCount\": 5, \"MaxLifeCount\": 5, "
        "\"NextLifeSecs\": 1200, \"CoinsOnStart\": 200}, \"ModesTime\": {\"standart_time\": 8, \"bomb_time\": 150}}\n";
    static constexpr int SCREENS[][2] = {{1920, 1080}, {1024, 768}, {2400, 1080}};

    void play(const int (&screen)[2], int level) {
        start(screen[0], screen[1], fmt::format("{}{}prefs.int vnellmoor_corvand_level {}", test::GameSim::RESUMED_LEVEL, SHORT_LEVELS, level));
        run(test::GameSim::PLAY);
        run("wait_until screens.preloader == false 5\n");
    }

    // Once the screen is up and the panels have slid in.
    void expectApart(const std::string& screen) {
        run(fmt::format("wait_until screens.top == {} 20\nwait 1\n", screen));
        SCOPED_TRACE(fmt::format("{} at {}x{}", screen, mWidth, mHeight));
        std::vector<std::string> paths = {"levelPanel", "timerTextPanel", "pauseBtn", "starsPanel", "ComboIndicator",
                                          "itemsPreviewContainer", "hintBtn", "LifePanel", "CoinsPanel", screen + "/window"};
        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (const std::string& path : paths) {
            const engine::GameObject* object = mSim->Harness().GetWorld().FindPath(path);
            if (object == nullptr || engine::CanvasGroup::GroupAlpha(*object) < 0.01f) continue;
            shown.emplace_back(path, object->GetComponent<engine::RectTransform>()->ScreenRect());
        }
        EXPECT_GE(shown.size(), 8u) << "the HUD, a resource panel and the window show";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second)) << shown[i].first << " covers " << shown[j].first;
            }
        }
    }
};

TEST_F(PanelsApartTest, TheRefillTimeOutAndLifeLoseScreensCoverNoPanel) {
    for (const auto& screen : SCREENS) {
        play(screen, 5);
        run("press hintBtn\n");
        expectApart("LifeRefillScreen");
        run("press LifeRefillScreen/closeBtn\n");
        expectApart("AddTimeScreen");
        run("press AddTimeScreen/closeBtn\n");
        expectApart("LifeLoseScreen");
        TearDown();
    }
}

TEST_F(PanelsApartTest, TheBombScreenCoversNoPanel) {
    for (const auto& screen : SCREENS) {
        play(screen, 20);
        expectApart("BombScreen");
        TearDown();
    }
}

}  // namespace
}  // namespace vellmoor::ui
