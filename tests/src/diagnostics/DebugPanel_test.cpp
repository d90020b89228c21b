/*
 * Opens the pause screen with the options screen above it and checks the debug panel found there,
 * once for each value of the DEBUG_PANELS setting. With an "off" value the panel must be gone;
 * with an "on" value its button restarts the typed level by closing the popups and answering the
 * pause screen's promise with Restart.
 */
#include "src/diagnostics/DebugPanel.h"

#include "engine/device/Settings.h"
#include "engine/ui/Button.h"
#include "src/content/GameSettings.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/OptionsScreen.h"
#include "src/ui/StartPauseScreen.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellmoor::diagnostics {
namespace {

// The pause screen with the options screen open over it, in a build whose DEBUG_PANELS is set.
class DebugPanelTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::Settings settings(content::GameSettings::Definitions());
        settings.Set(content::GameSettings::DEBUG_PANELS, GetParam());
        // The setting goes in before any screen opens, because the panel decides when it is
        // enabled whether to stay.
        mWorld.World().ProvideService<engine::Settings>(std::make_unique<engine::Settings>(settings));
        bool inited = false;
        state::GlobalGameData::Init().Then([&inited] { inited = true; });
        mWorld.Step(3);
        ASSERT_TRUE(inited);
        ui::UIManager::StartPauseScreenShow(state::StartPauseScreenType::Pause)
            .Then([this](state::StartPauseBtnTypes result) { mResult = result; });
        mWorld.Seconds(1.0);
        ui::UIManager::GetOptionsScreen()->Show();
        mWorld.Seconds(1.0);
    }
    // Null when no such object is found or it lacks the component; the "off" cases take null as
    // switched off.
    DebugPanel* panel() {
        engine::GameObject* o = mWorld.World().Find("DebugPanel");
        return o != nullptr ? o->GetComponent<DebugPanel>() : nullptr;
    }

    test::ScreensTestWorld mWorld;
    std::optional<state::StartPauseBtnTypes> mResult;
};

// The two empty subclasses share SetUp but let each group of tests have its own list of values.
class DebugPanelOffTest : public DebugPanelTest {};
class DebugPanelOnTest : public DebugPanelTest {};

TEST_P(DebugPanelOffTest, SwitchesItselfOffWhenItsScreenOpens) {
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(ui::StartPauseScreen::IsShowing());
}
INSTANTIATE_TEST_SUITE_P(PlayerBuilds, DebugPanelOffTest, ::testing::Values("0", "", "yes"));

TEST_P(DebugPanelOnTest, RestartsTheTypedLevelThroughThePopupStackAndThePauseScreen) {
    DebugPanel* p = panel();
    ASSERT_NE(p, nullptr) << "reachable in a test build";
    EXPECT_EQ(p->LevelInput, std::to_string(state::GlobalGameData::Level()));

    // The whole text must be a number: "3x" is refused, not read as 3. The one popup left is the
    // options screen.
    p->LevelInput = "3x";
    p->restartBtn->OnClickEvent.Invoke();
    mWorld.Seconds(1.0);
    EXPECT_EQ(ui::BaseScreen::ActivePopups().size(), 1u) << "not a number: nothing happens";
    EXPECT_FALSE(mResult.has_value());

    // "-4" is a valid number, so the restart goes ahead and the level is raised to 1.
    p->LevelInput = "-4";
    p->restartBtn->OnClickEvent.Invoke();
    mWorld.Seconds(1.0);
    EXPECT_TRUE(ui::BaseScreen::ActivePopups().empty()) << "closed through the stack, so nothing brings it back";
    EXPECT_FALSE(ui::UIManager::GetOptionsScreen()->Owner().ActiveSelf());
    EXPECT_EQ(state::GlobalGameData::Level(), 1) << "at least level 1";
    EXPECT_EQ(state::GlobalGameData::CurrentGameState(), state::GameStates::Other);
    EXPECT_EQ(mResult, state::StartPauseBtnTypes::Restart);
    EXPECT_FALSE(ui::StartPauseScreen::IsShowing());
}
INSTANTIATE_TEST_SUITE_P(TestBuilds, DebugPanelOnTest, ::testing::Values("1", "true", "on"));

}  // namespace
}  // namespace vellmoor::diagnostics
