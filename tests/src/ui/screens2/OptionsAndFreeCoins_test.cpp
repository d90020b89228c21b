/*
 * Tests the options, help and free coins screens by pressing their buttons and reading the
 * resulting state, saved settings and events. OptionsScreenTest builds the first two around a
 * scripted device that records opened pages, and leaves both hidden until a test shows them.
 * FreeCoinsScreenTest shows its screen already in the constructor, so its test starts with an open
 * screen. Its videos end through a scripted provider with the result chosen by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/ScriptedDevice.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/FreeCoinsScreen.h"
#include "src/ui/HelpScreen.h"
#include "src/ui/OptionsScreen.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/ToggleBtn.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/screens2/support/ScreenFixture.h"
#include "tests/src/ui/screens2/support/ScriptedAds.h"

namespace vellmoor::ui {
namespace {

using G = state::GlobalGameData;
using ads::AdShowResTypes;
using ads::AdTypes;
using Strings = std::vector<std::string>;

class OptionsScreenTest : public ::testing::Test, public test::ScreenFixture {
protected:
    OptionsScreenTest() {
        // The world takes ownership of the device, so the raw pointer has to be fetched before the
        // move; tests read the opened pages through it.
        auto device = std::make_unique<engine::ScriptedDevice>();
        mDevice = device.get();
        W.World().ProvideService<engine::IDevice>(std::move(device));
        auto batch = Batch();
        engine::GameObject& root = Root("OptionsScreen");
        options = &root.AddComponent<OptionsScreen>();
        options->soundsToggle = &toggle(root, "soundsToggle");
        options->musicToggle = &toggle(root, "musicToggle");
        options->vibroToggle = &toggle(root, "vibroToggle");
        options->okBtn = &Button(root, "okBtn");
        options->policyPrivacyBtn = &Button(root, "policyPrivacyBtn");
        options->restorePurchasesBtn = &Button(root, "restorePurchasesBtn");
        engine::GameObject& helpRoot = Root("HelpScreen");
        help = &helpRoot.AddComponent<HelpScreen>();
        help->okBtn = &Button(helpRoot, "okBtn");
        batch.reset();
        root.SetActive(false);
        helpRoot.SetActive(false);
        // Drops events from the setup, so the lists compared in the tests begin with the first
        // opening.
        TakeEvents();
    }
    // OnBtn is the button seen while the setting is on, so pressing it turns the setting off;
    // OffBtn is its counterpart.
    ToggleBtn& toggle(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = W.World().CreateObject(name, &parent);
        auto& t = o.AddComponent<ToggleBtn>();
        t.OnBtn = &Button(o, "OnBtn");
        t.OffBtn = &Button(o, "OffBtn");
        return t;
    }
    void open() {
        options->Show();
        W.Step();
    }

    engine::ScriptedDevice* mDevice = nullptr;
    OptionsScreen* options = nullptr;
    HelpScreen* help = nullptr;
};

// The screen is opened twice before the toggle is pressed. If each opening added another listener,
// the single press would be reported twice and the exact comparison below would fail.
TEST_F(OptionsScreenTest, OnlyVibrationIsLiveAndTwoOpeningsKeepOneSubscription) {
    open();
    Press(*options->okBtn);
    W.Step();
    open();
    EXPECT_EQ(TakeEvents("status"),
              (Strings{"popup_show:show", "popup_show:close", "popup_show:show"}));
    EXPECT_FALSE(options->restorePurchasesBtn->Owner().ActiveSelf());
    // Sounds and music stay off with a button that does not react, in contrast to vibration.
    for (ToggleBtn* t : {options->soundsToggle, options->musicToggle}) {
        EXPECT_FALSE(t->IsOn());
        EXPECT_FALSE(t->OnBtn->Owner().ActiveSelf());
        EXPECT_FALSE(t->OffBtn->IsInteractable()) << "cannot be pressed";
    }
    ASSERT_TRUE(options->vibroToggle->IsOn()) << "vibration is on by default";
    Press(*options->vibroToggle->OnBtn);
    EXPECT_EQ(TakeEvents("status"), Strings{"settings:off"}) << "one press, one event";
    EXPECT_FALSE(G::VibroEnabled());
    // The fallback of 1 differs from the expected 0, so the check passes only if the value was
    // really saved.
    EXPECT_EQ(W.World().Service<engine::IPrefs>().GetInt(G::SAVEDATA_VIBRO_ON, 1), 0);

    Press(*options->okBtn);
    W.Step();
    // Showing the screen again must take the toggle from the changed setting and not fall back to
    // on.
    open();
    EXPECT_FALSE(options->vibroToggle->IsOn());
    EXPECT_TRUE(options->vibroToggle->OffBtn->Owner().ActiveSelf());
}

TEST_F(OptionsScreenTest, ThePrivacyPageIsTheConfiguredHostWithTheFixedPath) {
    open();
    Press(*options->policyPrivacyBtn);
    ASSERT_EQ(mDevice->OpenedUrls.size(), 1u);
    EXPECT_EQ(mDevice->OpenedUrls[0], OptionsScreen::PrivacyUrl());
    EXPECT_EQ(mDevice->OpenedUrls[0].substr(0, 8), "https://");
    EXPECT_TRUE(mDevice->OpenedUrls[0].ends_with("/vellmoor/privacy_vellmoor.html"));
    // Guards the joint between host and path: a host ending in a slash, or an empty one, would
    // produce a double slash before the path.
    EXPECT_EQ(mDevice->OpenedUrls[0].find("//vellmoor/"), std::string::npos);
}

TEST_F(OptionsScreenTest, HelpReportsItsOpeningAndClosing) {
    help->Show();
    W.Step();
    EXPECT_TRUE(help->Owner().ActiveSelf());
    Press(*help->okBtn);
    W.Step();
    EXPECT_FALSE(help->Owner().ActiveSelf());
    // Opening and closing share one event name and type, so two equal entries are expected.
    EXPECT_EQ(TakeEvents("type"), (Strings{"popup_show:faq", "popup_show:faq"}));
}

class FreeCoinsScreenTest : public ::testing::Test, public test::ScreenFixture {
protected:
    // The reward of 40 is set before the screen is shown, as its label is expected to read +40.
    // The balance starts at 10, which makes a wrongly replaced total differ from an added one.
    FreeCoinsScreenTest() {
        ads.Config->CoinsForReward = 40;
        G::SetCoinsCount(10);
        auto batch = Batch();
        engine::GameObject& root = Root("FreeCoinsScreen");
        screen = &root.AddComponent<FreeCoinsScreen>();
        screen->countText = &Text(root, "countText");
        screen->getbtn = &Button(root, "getbtn");
        screen->closebtn = &Button(root, "closebtn");
        engine::GameObject& icon = W.World().CreateObject("coinIcon", &root);
        icon.AddComponent<engine::RectTransform>();
        icon.AddComponent<engine::Image>();
        screen->coinIcon = &icon.AddComponent<RewardCoinImg>();
        engine::GameObject& panelObject = Root("CoinsPanel");
        panel = &panelObject.AddComponent<CoinsPanel>();
        panel->coinIcon =
            &W.World().CreateObject("coinIcon", &panelObject).AddComponent<engine::RectTransform>();
        batch.reset();
        root.SetActive(false);
        UIManager::RegisterCoinsPanel(panel);
        W.Step(3);
        // The promise returned by Show is counted in startHides and reports the start of the
        // closing, not its end.
        screen->Show().Then([this] { ++startHides; });
        W.Step();
    }
    // Plays one whole round: press, end the video with the given result, then wait for the payout.
    // Without a pending video the result is not used, which lets the same helper cover a missing
    // one.
    void watch(AdShowResTypes result) {
        Press(*screen->getbtn);
        if (ads.Provider->Pending) ads.Provider->Finish(result);
        W.Seconds(1.5);
    }

    test::ScriptedAds ads{W.World()};
    FreeCoinsScreen* screen = nullptr;
    CoinsPanel* panel = nullptr;
    int startHides = 0;
};

TEST_F(FreeCoinsScreenTest, EveryWatchedVideoPaysAndACancelledOrMissingOnePaysNothing) {
    EXPECT_EQ(screen->countText->GetText(), "+40");
    watch(AdShowResTypes::Watched);
    watch(AdShowResTypes::Canceled);
    watch(AdShowResTypes::Clicked);
    watch(AdShowResTypes::Watched);
    // Two watched videos and one clicked pay 40 each and the cancelled one nothing: 10 + 3 * 40 =
    // 130.
    EXPECT_EQ(G::CoinsCount(), 130);
    EXPECT_FALSE(screen->coinIcon->Owner().ActiveSelf());
    // No video can start from here on, so the Watched passed below never reaches the provider. The
    // balance must stay at 130 and the button must remain usable for another try.
    ads.Provider->Ready[AdTypes::Rewarded] = false;
    watch(AdShowResTypes::Watched);
    EXPECT_EQ(G::CoinsCount(), 130);
    EXPECT_TRUE(screen->getbtn->IsInteractable());
    EXPECT_TRUE(screen->Owner().ActiveSelf());

    Press(*screen->closebtn);
    // Checked before any frame has run, so the report has to come within the press; the screen
    // itself is gone a frame later.
    EXPECT_EQ(startHides, 1) << "the panels start leaving at once";
    W.Step();
    EXPECT_FALSE(screen->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vellmoor::ui
