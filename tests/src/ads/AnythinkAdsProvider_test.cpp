/*
 * Tests AnythinkAdsProvider against a simulated ad network whose start, fill, play time and viewer
 * actions are set by each test. The provider must be initialised before it creates its ad objects;
 * these load ads, report failures and reload after a show. Tests step the world in fixed frames
 * and read the result from the callback of ShowAd, the readiness calls, the log and the state of
 * the simulated banner. Timing is part of what is tested, so frame counts are worked out from the
 * delays in seconds.
 */
#include "src/ads/AnythinkAdsProvider.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "src/ads/AnythinkAdBanner.h"
#include "src/content/GameSettings.h"
#include "tests/src/support/TestDevice.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor::ads {
namespace {

using sdk::AdFormat;
using sdk::ViewerAction;

// Seconds per frame, so four frames make one second. A quarter is exact in binary, so sums of
// frames carry no rounding error.
constexpr float FRAME = 0.25f;

// Fixture with a network that starts and loads without delay and plays an ad for one second. Tests
// change these values before the step they concern; the provider is not created until a test asks
// for it.
class AnythinkAdsProviderTest : public ::testing::Test {
protected:
    AnythinkAdsProviderTest() {
        auto n = std::make_unique<sdk::SimulatedAdNetwork>(world);
        network = n.get();
        world.ProvideService<sdk::IAdNetwork>(std::move(n));
        auto d = std::make_unique<test::TestDevice>();
        device = d.get();
        world.ProvideService<engine::IDevice>(std::move(d));
        world.ProvideService<engine::Settings>(std::make_unique<engine::Settings>(content::GameSettings::Definitions()));
        for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
            network->Behaviour(f).LoadSeconds = 0.0;
            network->Behaviour(f).PlaySeconds = 1.0;
        }
        network->SetStartSeconds(0.0);
    }
    // Creates and initialises the provider, then runs two frames so that the network's start
    // result can arrive. Tests that need a slow start do these steps themselves.
    AnythinkAdsProvider& start() {
        provider = &world.CreateObject("AdsProvider").AddComponent<AnythinkAdsProvider>();
        provider->Init();
        frames(2);
        return *provider;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
    // Shows an ad of the kind and runs frames until the callback came (or 40 frames passed).
    std::optional<std::pair<AdShowResTypes, std::string>> show(AdTypes kind) {
        std::optional<std::pair<AdShowResTypes, std::string>> out;
        int calls = 0;
        provider->ShowAd(PlacementId::hint, kind, [&](AdShowResTypes r, const std::string& m) {
            out.emplace(r, m);
            ++calls;
        });
        // At most 40 frames, or 10 s, so a show that never ends gives an empty optional instead of
        // hanging the test.
        for (int i = 0; i < 40 && !out; ++i) frames(1);
        // Two more seconds give a second callback time to show up while out and calls still exist.
        // They also let the reload after the close begin, which the back-off test relies on.
        frames(8);
        EXPECT_LE(calls, 1);
        return out;
    }

    engine::World world;
    sdk::SimulatedAdNetwork* network = nullptr;
    test::TestDevice* device = nullptr;
    AnythinkAdsProvider* provider = nullptr;
};

// After a failed start a show must not wait for a network that will not come: the callback runs
// inside ShowAd, with no frame stepped in between.
TEST_F(AnythinkAdsProviderTest, AFailedStartLeavesNothingReadyForTheRun) {
    network->SetStartSucceeds(false);
    engine::test::LogCapture log;
    start();
    EXPECT_TRUE(log.Has("[VellmoorAnythinkAd AnythinkAdProvider::Init] fail: network unavailable"));
    EXPECT_FALSE(provider->Inited());
    EXPECT_FALSE(provider->AdIsReady(PlacementId::hint, AdTypes::Rewarded));
    EXPECT_EQ(provider->GetErrorCode(AdTypes::Rewarded), "");
    std::optional<AdShowResTypes> result;
    provider->ShowAd(PlacementId::hint, AdTypes::Rewarded, [&](AdShowResTypes r, const std::string&) { result = r; });
    EXPECT_EQ(result, AdShowResTypes::NotReady) << "answered at once";
}

TEST_F(AnythinkAdsProviderTest, AStartedProviderCreatesItsAdObjectsAndPreloads) {
    EXPECT_FALSE(world.CreateObject("probe").GetComponent<AnythinkAdsProvider>());
    start();
    ASSERT_TRUE(provider->Inited());
    for (const char* name : {"AdRewarded", "AdInterstitial", "AdBanner"}) {
        EXPECT_NE(provider->Owner().Child(name), nullptr) << name;
    }
    // Loading takes 0 s here, but its result still needs frames to reach the ad objects.
    frames(2);
    EXPECT_TRUE(provider->AdIsReady(PlacementId::hint, AdTypes::Rewarded));
    EXPECT_TRUE(provider->AdIsReady(PlacementId::game_restart, AdTypes::Interstitial));
    EXPECT_TRUE(provider->AdIsReady(PlacementId::banner, AdTypes::Banner));
}

TEST_F(AnythinkAdsProviderTest, FailedLoadsBackOffExponentiallyAndASuccessResetsIt) {
    network->Behaviour(AdFormat::Rewarded).Fill = false;
    network->Behaviour(AdFormat::Rewarded).NoFillError = {"4001", "no fill"};
    engine::test::LogCapture log;
    start();
    const std::string prefix = "[VellmoorAnythinkAd AnythinkAdRewarded::Load] StartLoad with delay:";
    // Collects the delay from each load line of the rewarded ad, in log order. rfind with position
    // 0 tests whether the line starts with the prefix.
    const auto delays = [&] {
        std::vector<std::string> out;
        for (const auto& line : log.Lines()) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        }
        return out;
    };
    // The delays add up to 126 s, or 504 frames, with 4 spare. The first load starts at once, so
    // the failure after those 126 s is the seventh.
    frames(static_cast<int>((2 + 4 + 8 + 16 + 32 + 64) / FRAME) + 4);  // the seventh failure
    // The delay doubles from 2 s after each failure and stops growing at 64 s, hence the second 64
    // after the seventh failure.
    EXPECT_EQ(delays(), (std::vector<std::string>{"0", "2", "4", "8", "16", "32", "64", "64"}));
    EXPECT_EQ(provider->GetErrorCode(AdTypes::Rewarded), "4001");
    // The log names the network placement itself, not the setting that supplies it.
    EXPECT_TRUE(log.Has("[VellmoorAnythinkAd AnythinkAdRewarded::Init] placementId:b0000000000001"));
    EXPECT_TRUE(log.Has("[VellmoorAnythinkAd AnythinkAdInterstitial::Init] placementId:b0000000000002"));
    EXPECT_TRUE(log.Has("[VellmoorAnythinkAd AnythinkAdRewarded::onRewardedVideoAdLoadFail] "
                        "placement:b0000000000001; code:4001; msg:no fill"));

    network->Behaviour(AdFormat::Rewarded).Fill = true;
    // The load already waiting has up to 64 s left, so the ad can be ready only after that.
    // Success also clears the stored error code.
    frames(static_cast<int>(64 / FRAME) + 2);
    EXPECT_TRUE(provider->AdIsReady(PlacementId::hint, AdTypes::Rewarded));
    EXPECT_EQ(provider->GetErrorCode(AdTypes::Rewarded), "");

    network->Behaviour(AdFormat::Rewarded).Fill = false;
    log.Clear();
    // The ad loaded earlier still plays although new loads fail. The reload comes 1 s after the
    // close and fails, which logs a wait of 2 s; that wait outlasts the frames run by show.
    // Without the reset by the earlier success, the wait would be 64 s again.
    show(AdTypes::Rewarded);  // returns two seconds after the close
    EXPECT_EQ(delays(), (std::vector<std::string>{"1", "2"})) << "reload after the show, then 2 s again";
}

// A rewarded ad separates watched, canceled and clicked, while an interstitial reports Watched for
// whatever the viewer does, as long as it plays. A failed play gives NotReady for both.
TEST_F(AnythinkAdsProviderTest, TheViewersActionDecidesTheResultOfAShow) {
    struct Case {
        AdTypes Kind;
        ViewerAction Action;
        // When set, the network also sends a close after the failure. The callback must still come
        // just once, which show checks.
        bool CloseAfterFail;
        AdShowResTypes Expected;
    };
    const std::vector<Case> cases = {
        {AdTypes::Rewarded, ViewerAction::Watch, false, AdShowResTypes::Watched},
        {AdTypes::Rewarded, ViewerAction::Cancel, false, AdShowResTypes::Canceled},
        {AdTypes::Rewarded, ViewerAction::Click, false, AdShowResTypes::Clicked},
        {AdTypes::Rewarded, ViewerAction::ClickReward, false, AdShowResTypes::Clicked},
        {AdTypes::Rewarded, ViewerAction::Fail, false, AdShowResTypes::NotReady},
        {AdTypes::Rewarded, ViewerAction::Fail, true, AdShowResTypes::NotReady},
        {AdTypes::Interstitial, ViewerAction::Watch, false, AdShowResTypes::Watched},
        {AdTypes::Interstitial, ViewerAction::Cancel, false, AdShowResTypes::Watched},
        {AdTypes::Interstitial, ViewerAction::Click, false, AdShowResTypes::Watched},
        {AdTypes::Interstitial, ViewerAction::Fail, false, AdShowResTypes::NotReady},
    };
    start();
    for (const auto& c : cases) {
        // Two seconds cover the reload delay of one second after the previous case, so the next ad
        // is ready.
        frames(8);
        ASSERT_TRUE(provider->AdIsReady(PlacementId::hint, c.Kind));
        network->SetCloseAfterPlayFail(c.CloseAfterFail);
        network->QueueViewerAction(c.Action);
        const auto out = show(c.Kind);
        ASSERT_TRUE(out.has_value()) << "a show always ends; action " << static_cast<int>(c.Action);
        EXPECT_EQ(out->first, c.Expected) << static_cast<int>(c.Kind) << "/" << static_cast<int>(c.Action);
        // The message is filled for a failed play and empty otherwise.
        EXPECT_EQ(out->second.empty(), c.Action != ViewerAction::Fail) << out->second;
    }
}

// Play time is 0, so the close falls within the first two frames. Two frames later the one-second
// wait is still running; by the last check seven frames, 1.75 s, have passed, enough for the wait
// and the immediate load.
TEST_F(AnythinkAdsProviderTest, AnInterstitialReloadsOneSecondAfterItsClose) {
    start();
    frames(2);
    network->Behaviour(AdFormat::Interstitial).PlaySeconds = 0.0;
    bool done = false;
    provider->ShowAd(PlacementId::game_restart, AdTypes::Interstitial,
                     [&](AdShowResTypes, const std::string&) { done = true; });
    frames(2);
    ASSERT_TRUE(done);
    EXPECT_FALSE(provider->AdIsReady(PlacementId::game_restart, AdTypes::Interstitial));
    frames(2);
    EXPECT_FALSE(provider->AdIsReady(PlacementId::game_restart, AdTypes::Interstitial)) << "within the second";
    frames(3);
    EXPECT_TRUE(provider->AdIsReady(PlacementId::game_restart, AdTypes::Interstitial));
}

TEST_F(AnythinkAdsProviderTest, ABannerWantedBeforeTheStartIsShownAtTheBottomOnceStarted) {
    network->SetStartSeconds(1.0);
    device->ScreenValue = {2400, 1080, 480.0f};
    provider = &world.CreateObject("AdsProvider").AddComponent<AnythinkAdsProvider>();
    provider->Init();
    // The network needs 1 s to start, so the request can only be remembered here. After two
    // frames, 0.5 s, nothing has reached the network yet; after eight, 2 s, the banner is on
    // screen.
    provider->ShowBanner();
    frames(2);
    EXPECT_FALSE(network->Banner().Wanted);
    frames(6);
    EXPECT_TRUE(network->Banner().OnScreen());
    EXPECT_EQ(network->Banner().Position, sdk::BannerPosition::Bottom);
    EXPECT_EQ(network->Banner().Options.Width, 614);
    EXPECT_EQ(network->Banner().Options.Height, 96);
    EXPECT_EQ(network->Banner().Options.AdaptiveWidth, 614);
    // Hiding takes effect without a frame and keeps the loaded banner, so the next ShowBanner can
    // put it back at once.
    provider->HideBanner();
    EXPECT_FALSE(network->Banner().OnScreen());
    EXPECT_TRUE(provider->AdIsReady(PlacementId::banner, AdTypes::Banner)) << "hidden, still loaded";
    provider->ShowBanner();
    EXPECT_TRUE(network->Banner().OnScreen());
}

TEST_F(AnythinkAdsProviderTest, HidingTheBannerBeforeTheStartCancelsIt) {
    network->SetStartSeconds(1.0);
    provider = &world.CreateObject("AdsProvider").AddComponent<AnythinkAdsProvider>();
    provider->Init();
    provider->ShowBanner();
    // Withdraws the remembered request, so the start that completes during the next 2 s must not
    // bring up a banner.
    provider->HideBanner();
    frames(8);
    EXPECT_TRUE(provider->Inited());
    EXPECT_FALSE(network->Banner().Wanted);
}

TEST_F(AnythinkAdsProviderTest, AProviderDestroyedBeforeTheStartResultIsNotCalled) {
    network->SetStartSeconds(1.0);
    provider = &world.CreateObject("AdsProvider").AddComponent<AnythinkAdsProvider>();
    provider->Init();
    // The start is still pending when its receiver is destroyed. Stepping past 1 s lets the
    // network finish, and Started confirms that the result did come due after the provider was
    // gone.
    world.DestroyImmediate(provider->Owner());
    frames(8);
    EXPECT_TRUE(network->Started());
}

}  // namespace
}  // namespace vellmoor::ads
