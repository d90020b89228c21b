// Frames of a level drawn by the software renderer: the scene through the scene camera and the
// search list panel over it, before and after a find.
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/FakeScreens.h"
#include "tests/src/support/GameplayWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace vellmoor::gameplay {
namespace {

using engine::Color;

// Alpha is not compared, and each colour channel must differ by less than 0.03, so small rounding
// in the renderer does not fail a test.
bool near(Color a, Color b) {
    return std::abs(a.R - b.R) < 0.03f && std::abs(a.G - b.G) < 0.03f && std::abs(a.B - b.B) < 0.03f;
}

// The slots are placed and sampled through the same two values, so the layout and the pixel checks
// cannot drift apart.
constexpr float SLOT_X = 960.0f;
// Slot centres run from 120 for slot 0 to 640 for slot 4. At 80 units high, neighbouring slots
// have a gap of 50 between them.
float slotY(int i) { return 120.0f + 130.0f * i; }

// SetUp composes a small level by hand and starts it, draw renders the current state into memory,
// and the test compares single pixels of that frame.
class LevelScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorld.WriteShipped("testroom", test::SceneBundle(test::DefaultScene(), true));
        auto& world = mWorld.World();
        test::LevelComposition level;
        level.Camera = &world.CreateObject("HogCamera").AddComponent<engine::Camera>();
        auto& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto& panel = world.CreateObject("ItemsContainer", &canvas);
        panel.AddComponent<engine::RectTransform>().Stretch();
        std::vector<ItemPreviewImage*> slots;
        for (int i = 0; i < 5; ++i) {
            auto& slot = world.CreateObject("slot", &panel);
            auto& rect = slot.AddComponent<engine::RectTransform>();
            // Both anchors sit in the same corner of the panel, so the anchored position can
            // double as the pixel position that the test samples.
            rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            rect.SetAnchoredPosition({SLOT_X, slotY(i)});
            rect.SetSizeDelta({80.0f, 80.0f});
            auto& image = slot.AddComponent<engine::Image>();
            // The order of this list ties a slot to its place on screen: entry i sits at slotY(i),
            // and the test expects the item at index i of the search to appear there.
            slots.push_back(&slot.AddComponent<ItemPreviewImage>(&image, nullptr, nullptr));
        }
        level.Panel = &panel.AddComponent<ItemsContainer>(slots);
        HOGamePlayController::Parts parts;
        parts.HogCamera = level.Camera;
        level.Controller = &world.CreateObject("HOGamePlayController").AddComponent<HOGamePlayController>(parts);
        level.Combo = &world.CreateObject("ComboIndicator").AddComponent<ComboIndicator>(nullptr, nullptr);
        mWorld.Adopt(level);
        state::GlobalGameData::SetLevel(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no pixels are checked
        // on a level that did not start.
        ASSERT_TRUE(mWorld.StartLevel());
    }

    // VELLMOOR_SCREENSHOTS=folder keeps the frames as PNG files for a person to look at.
    void keep(const char* name) {
        // An unset variable gives null, so an ordinary run writes no pictures.
        if (const char* folder = std::getenv("VELLMOOR_SCREENSHOTS")) {
            engine::SdlScreenshot::Capture(mWorld.World(), std::filesystem::path(folder) / name);
        }
    }

    engine::SdlOffscreen& draw() {
        const engine::DrawList& list = mBuilder.Build(mWorld.World());
        // The surface takes its size from the first draw list and is reused afterwards. The
        // reference returned by draw is therefore the same object each time, and an older
        // reference shows the newest frame.
        if (!mScreen) mScreen = std::make_unique<engine::SdlOffscreen>(list.ScreenWidth, list.ScreenHeight);
        mScreen->Draw(list);
        return *mScreen;
    }

    test::GameplayWorld mWorld;
    test::FakeScreens mScreens;
    engine::DrawListBuilder mBuilder;
    std::unique_ptr<engine::SdlOffscreen> mScreen;
};

TEST_F(LevelScreenshotTest, TheSearchListShowsEachItemAndAFoundItemsSlotCloses) {
    const Color grey = Color::FromHex(0x808080);
    const Color red = Color::FromHex(0xE02020);
    auto& screen = draw();
    keep("level_start.png");
    // This point is far left of the slot column, which spans x 920 to 1000, and below the last
    // slot, which ends at y 680.
    EXPECT_TRUE(near(screen.Pixel(50, 700), grey)) << "the backdrop";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(near(screen.Pixel(static_cast<int>(SLOT_X), static_cast<int>(slotY(i))), red)) << "slot " << i;
    // Index 1 rather than 0, so that slot 0 remains as an untouched neighbour for the last check.
    auto* item = mWorld.Scene().ActiveItemsInSearch()[1];
    // The position is taken before the tap, because the same pixel is read again once the item has
    // gone.
    const auto at = mWorld.ScreenOf(item->CenteredWorldPos().XY());
    EXPECT_TRUE(near(screen.Pixel(static_cast<int>(at.X), static_cast<int>(at.Y)), red)) << "the item in the scene";
    mWorld.TapItem(item->ItemName());
    mWorld.Seconds(0.15);
    keep("level_slot_closing.png");
    // The colour is copied out before the next draw replaces the frame. It only has to differ from
    // both ends of the fade, so the test does not depend on the exact curve.
    const Color fading = draw().Pixel(static_cast<int>(SLOT_X), static_cast<int>(slotY(1)));
    EXPECT_FALSE(near(fading, red)) << "the slot fades";
    EXPECT_FALSE(near(fading, grey));
    // Together with the first wait this makes 0.75 seconds after the tap, by which time the slot
    // has to be closed and the item gone.
    mWorld.Seconds(0.6);
    auto& after = draw();
    keep("level_slot_closed.png");
    EXPECT_TRUE(near(after.Pixel(static_cast<int>(SLOT_X), static_cast<int>(slotY(1))), grey)) << "the slot closed";
    EXPECT_TRUE(near(after.Pixel(static_cast<int>(at.X), static_cast<int>(at.Y)), grey)) << "the item left";
    EXPECT_TRUE(near(after.Pixel(static_cast<int>(SLOT_X), static_cast<int>(slotY(0))), red)) << "the others stay";
}

}  // namespace
}  // namespace vellmoor::gameplay
