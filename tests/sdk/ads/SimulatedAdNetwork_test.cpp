/*
 * Steps a world in tenths of a second and compares the whole list of callbacks that the simulated
 * ad network has made. One recorder listens for starts, rewarded ads, interstitials and banners
 * and puts a short word for each call into a single vector, so order is checked across formats
 * too. The usual path is start, step, load, step, show, step, because starts and loads report
 * their results only while the world advances. Timings are set through the network's behaviour
 * settings before the call they are meant to affect.
 */
#include "sdk/ads/SimulatedAdNetwork.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellmoor::sdk {
namespace {

// Ten frames make about one second. Tests around a time limit stop a frame short or go a frame
// past it, so rounding of 0.1f cannot decide the result.
constexpr float FRAME = 0.1f;
// An id and key that Start accepts. The failing case swaps only the id and keeps this key.
const std::string APP_ID = "a0123456789abc";
const std::string APP_KEY = "0123456789abcdef0123456789abcdef";

// Interstitial entries begin with i_, banner entries with b_, and rewarded ones have no prefix.
// Placement ids are dropped, and an error's code is kept only for failed loads, so expectations
// cannot tell two placements of one format apart.
class Recorder final : public IAdStartListener,
                       public IRewardedAdListener,
                       public IInterstitialAdListener,
                       public IBannerAdListener {
public:
    std::vector<std::string> Calls;

    void OnStartSuccess() override { Calls.push_back("start"); }
    void OnStartFail(const std::string& m) override { Calls.push_back("start_fail:" + m); }

    void OnRewardedVideoAdLoaded(const std::string&) override { Calls.push_back("loaded"); }
    void OnRewardedVideoAdLoadFail(const std::string&, const AdError& e) override { Calls.push_back("load_fail:" + e.Code); }
    void OnRewardedVideoAdShow(const std::string&) override { Calls.push_back("show"); }
    void OnRewardedVideoAdShowFail(const std::string&, const AdError&) override { Calls.push_back("show_fail"); }
    void OnRewardedVideoAdPlayStart(const std::string&) override { Calls.push_back("play_start"); }
    void OnRewardedVideoAdPlayEnd(const std::string&) override { Calls.push_back("play_end"); }
    void OnRewardedVideoAdPlayFail(const std::string&, const AdError&) override { Calls.push_back("play_fail"); }
    void OnRewardedVideoAdPlayClicked(const std::string&) override { Calls.push_back("click"); }
    void OnReward(const std::string&) override { Calls.push_back("reward"); }
    void OnRewardedVideoAdClosed(const std::string&) override { Calls.push_back("close"); }

    void OnInterstitialAdLoaded(const std::string&) override { Calls.push_back("i_loaded"); }
    void OnInterstitialAdLoadFail(const std::string&, const AdError& e) override { Calls.push_back("i_load_fail:" + e.Code); }
    void OnInterstitialAdShow(const std::string&) override { Calls.push_back("i_show"); }
    void OnInterstitialAdFailedToShow(const std::string&, const AdError&) override { Calls.push_back("i_show_fail"); }
    void OnInterstitialAdStartPlayingVideo(const std::string&) override { Calls.push_back("i_play_start"); }
    void OnInterstitialAdEndPlayingVideo(const std::string&) override { Calls.push_back("i_play_end"); }
    void OnInterstitialAdFailedToPlayVideo(const std::string&, const AdError&) override { Calls.push_back("i_play_fail"); }
    void OnInterstitialAdClick(const std::string&) override { Calls.push_back("i_click"); }
    void OnInterstitialAdClose(const std::string&) override { Calls.push_back("i_close"); }

    void OnAdLoaded(const std::string&) override { Calls.push_back("b_loaded"); }
    void OnAdLoadFail(const std::string&, const AdError& e) override { Calls.push_back("b_load_fail:" + e.Code); }
    void OnAdImpress(const std::string&) override { Calls.push_back("b_impress"); }
    void OnAdClick(const std::string&) override { Calls.push_back("b_click"); }
    void OnAdAutoRefresh(const std::string&) override { Calls.push_back("b_refresh"); }
    void OnAdAutoRefreshFail(const std::string&, const AdError&) override { Calls.push_back("b_refresh_fail"); }
    void OnAdClose(const std::string&) override { Calls.push_back("b_close"); }
    void OnAdCloseButtonTapped(const std::string&) override { Calls.push_back("b_close_button"); }
};

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    // Format listeners are set once here, while the start listener is passed with each call to
    // Start.
    SimulatedAdNetworkTest() : network(world) {
        network.SetRewardedListener(&recorder);
        network.SetInterstitialListener(&recorder);
        network.SetBannerListener(&recorder);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
    // Leaves one ad of the format ready under "p" and an empty record, so a test sees only what
    // its show causes. Three frames cover the start and six the default load time.
    void startAndLoad(AdFormat format) {
        network.Start(APP_ID, APP_KEY, &recorder);
        frames(3);
        network.Load(format, "p");
        frames(6);
        recorder.Calls.clear();
    }

    // Declared before the network, which is built on it and is therefore destroyed first.
    engine::World world;
    SimulatedAdNetwork network;
    Recorder recorder;
};

// Three starts in a row: a malformed id, a well-formed one with failure forced, and one that
// succeeds.
TEST_F(SimulatedAdNetworkTest, StartChecksTheAccountAndCanBeMadeToFail) {
    network.Start("not-an-id", APP_KEY, &recorder);
    frames(3);
    network.SetStartSucceeds(false);
    network.Start(APP_ID, APP_KEY, &recorder);
    frames(3);
    network.SetStartSucceeds(true);
    network.Start(APP_ID, APP_KEY, &recorder);
    // The two entries belong to the earlier starts. The third Start has returned, but its result
    // needs a frame to arrive.
    EXPECT_EQ(recorder.Calls.size(), 2u) << "a result is never delivered from inside Start";
    frames(3);
    EXPECT_EQ(recorder.Calls, (std::vector<std::string>{"start_fail:invalid application id or key",
                                                        "start_fail:network unavailable", "start"}));
}

TEST_F(SimulatedAdNetworkTest, LoadsTakeTheirTimeAndFailWithTheConfiguredCode) {
    network.Start(APP_ID, APP_KEY, &recorder);
    frames(3);
    network.Behaviour(AdFormat::Rewarded).LoadSeconds = 1.0;
    network.Load(AdFormat::Rewarded, "p");
    network.Load(AdFormat::Rewarded, "p");  // under way already: not repeated
    // Nine frames are 0.9 s of the 1.0 s load, so the ad is not ready yet. Two more make 1.1 s,
    // and it is.
    frames(9);
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "p"));
    frames(2);
    EXPECT_TRUE(network.IsReady(AdFormat::Rewarded, "p"));

    // With Fill off the load still takes its time, then reports the configured error. Its code
    // 1234 comes back as "i_load_fail:1234".
    network.Behaviour(AdFormat::Interstitial).Fill = false;
    network.Behaviour(AdFormat::Interstitial).NoFillError = {"1234", "empty"};
    network.Load(AdFormat::Interstitial, "q");
    frames(6);
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "q"));
    EXPECT_EQ(recorder.Calls, (std::vector<std::string>{"start", "loaded", "i_load_fail:1234"}));
}

TEST_F(SimulatedAdNetworkTest, EachViewerActionGivesItsSequenceOfCallbacks) {
    struct Case {
        ViewerAction Action;
        std::vector<std::string> Expected;
    };
    // A reward comes only after play_end, so Cancel and Click, which close early, earn none. Fail
    // ends on play_fail with no close, which is the behaviour unless a close is configured.
    const std::vector<Case> cases = {
        {ViewerAction::Watch, {"show", "play_start", "play_end", "reward", "close"}},
        {ViewerAction::Cancel, {"show", "play_start", "close"}},
        {ViewerAction::Click, {"show", "play_start", "click", "close"}},
        {ViewerAction::ClickReward, {"show", "play_start", "click", "play_end", "reward", "close"}},
        {ViewerAction::Fail, {"show", "play_start", "play_fail"}},
    };
    startAndLoad(AdFormat::Rewarded);
    network.Behaviour(AdFormat::Rewarded).PlaySeconds = 1.0;
    for (const auto& c : cases) {
        recorder.Calls.clear();
        // Each show consumes its ad, so each case needs a load. In the first case one is already
        // waiting from startAndLoad; whatever this load reports is cleared before the show.
        network.Load(AdFormat::Rewarded, "p");
        frames(6);
        ASSERT_TRUE(network.IsReady(AdFormat::Rewarded, "p"));
        recorder.Calls.clear();
        // Queued before Show so that the action applies to this show and not to a later one.
        network.QueueViewerAction(c.Action);
        network.Show(AdFormat::Rewarded, "p");
        EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "p")) << "a show uses the ad up";
        // 1.5 s is enough for the one-second play and the callbacks after it.
        frames(15);
        EXPECT_EQ(recorder.Calls, c.Expected) << static_cast<int>(c.Action);
        // The show is over in every case, even after Fail, where no close was reported.
        EXPECT_FALSE(network.CurrentShow().has_value());
    }
}

TEST_F(SimulatedAdNetworkTest, APlayFailureIsFollowedByACloseOnlyWhenConfigured) {
    startAndLoad(AdFormat::Interstitial);
    // Adds the final i_close. Without this setting the sequence would stop at the play failure, as
    // it does for the rewarded ad above.
    network.SetCloseAfterPlayFail(true);
    network.QueueViewerAction(ViewerAction::Fail);
    network.Show(AdFormat::Interstitial, "p");
    frames(3);
    EXPECT_EQ(recorder.Calls, (std::vector<std::string>{"i_show", "i_play_start", "i_play_fail", "i_close"}));
}

TEST_F(SimulatedAdNetworkTest, AnInteractiveViewerClosesWhenThePersonPressesClose) {
    startAndLoad(AdFormat::Rewarded);
    // An interactive viewer does nothing by itself: the show waits for PressAd and PressClose.
    network.SetDefaultViewerAction(ViewerAction::Interactive);
    network.Behaviour(AdFormat::Rewarded).PlaySeconds = 1.0;
    network.Show(AdFormat::Rewarded, "p");
    frames(5);
    ASSERT_TRUE(network.CurrentShow().has_value());
    // Five frames of the one-second play leave half a second. The tolerance is there because 0.1f
    // is not exactly a tenth.
    EXPECT_NEAR(network.CurrentShow()->SecondsLeft(), 0.5, 1e-6);
    // Pressed twice on purpose: the expected list holds a single click.
    network.PressAd();
    network.PressAd();
    // Runs past the end of the countdown. play_end and reward arrive here, while the ad stays up
    // until it is closed.
    frames(10);
    ASSERT_TRUE(network.CurrentShow().has_value()) << "the countdown's end does not close it";
    // No frame follows, so the close has to be reported from inside this call.
    network.PressClose();
    EXPECT_EQ(recorder.Calls, (std::vector<std::string>{"show", "play_start", "click", "play_end", "reward", "close"}));
}

TEST_F(SimulatedAdNetworkTest, ShowingWithoutAReadyAdFailsToShow) {
    network.Start(APP_ID, APP_KEY, &recorder);
    frames(3);
    // Nothing was loaded under "p". The failure is reported through the listener, and one frame is
    // enough for it to arrive.
    network.Show(AdFormat::Interstitial, "p");
    frames(1);
    EXPECT_EQ(recorder.Calls, (std::vector<std::string>{"start", "i_show_fail"}));
}

TEST_F(SimulatedAdNetworkTest, ABannerAskedForBeforeItLoadedAppearsOnceLoadedAndHidesAndReShows) {
    network.Start(APP_ID, APP_KEY, &recorder);
    frames(3);
    network.LoadBanner("b", {320, 50, 320, BannerOrientation::Portrait});
    // Asked for while the load is still under way. The request is remembered and takes effect when
    // the load completes, so the banner appears with no second ShowBanner.
    network.ShowBanner("b", BannerPosition::Bottom);
    EXPECT_FALSE(network.Banner().OnScreen());
    frames(6);
    EXPECT_TRUE(network.Banner().OnScreen());
    EXPECT_EQ(network.Banner().Options.Width, 320);
    // Hiding keeps the loaded banner, which is why it can return without another load. It also
    // adds no callback to the list.
    network.HideBanner("b");
    EXPECT_FALSE(network.Banner().OnScreen());
    EXPECT_TRUE(network.Banner().Loaded);
    // Takes no position: the banner goes back to the one given to ShowBanner. Coming back counts
    // as a second b_impress.
    network.ReShowBanner("b");
    frames(1);
    EXPECT_TRUE(network.Banner().OnScreen());
    EXPECT_EQ(network.Banner().Position, BannerPosition::Bottom);
    EXPECT_EQ(recorder.Calls, (std::vector<std::string>{"start", "b_loaded", "b_impress", "b_impress"}));
}

TEST_F(SimulatedAdNetworkTest, AShownBannerRefreshesOnItsInterval) {
    network.Start(APP_ID, APP_KEY, &recorder);
    frames(3);
    network.SetBannerRefreshSeconds(1.0);
    network.LoadBanner("b", {});
    network.ShowBanner("b", BannerPosition::Bottom);
    frames(6);
    // Switched off only after the first load has succeeded, so that just the refresh fails. The
    // failure shows up as b_refresh_fail, not as a failed load.
    network.Behaviour(AdFormat::Banner).Fill = false;
    // 1.1 s holds exactly one refresh at an interval of one second.
    frames(11);
    EXPECT_EQ(recorder.Calls, (std::vector<std::string>{"start", "b_loaded", "b_impress", "b_refresh_fail"}));
}

}  // namespace
}  // namespace vellmoor::sdk
