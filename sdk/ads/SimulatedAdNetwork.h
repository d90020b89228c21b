// A local stand-in for the ad mediation network, driven by the World's frames.
//
// It behaves like a remote network seen from the game: starting, loading and showing take
// time and answer through the listeners at the end of a later frame (real time, so a paused
// game does not stop an advert). What it does is configurable per format: whether loads fill,
// how long they take, the error code of a failed load, how long an advert plays; and what the
// viewer does with each advert shown (ViewerAction): the next actions queued, else a default.
//
// A full-screen advert runs a countdown of PlaySeconds. Its end reports the play end (and the
// reward, for a rewarded video); closing before the end reports a close without them. The
// scripted viewer presses the advert and its close button at fixed fractions of the countdown;
// an Interactive viewer leaves PressAd / PressClose to the window's advert view. A play failure
// is followed by a close only when CloseAfterPlayFail is set, as some networks never send one.
#pragma once

#include "sdk/ads/AdError.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/BannerOptions.h"
#include "sdk/ads/IAdNetwork.h"
#include "sdk/ads/ViewerAction.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace vellmoor::sdk {

struct FormatBehaviour final {
    bool Fill = true;
    double LoadSeconds = 0.5;
    /// Reported by a load that does not fill.
    AdError NoFillError{"4001", "no fill"};
    /// Length of the full-screen countdown.
    double PlaySeconds = 5.0;
};

/// The full-screen advert on screen.
struct ActiveShow final {
    AdFormat Format = AdFormat::Rewarded;
    std::string PlacementId;
    ViewerAction Action = ViewerAction::Watch;
    double Elapsed = 0.0;
    double PlaySeconds = 0.0;
    bool Clicked = false;
    bool Ended = false;

    double SecondsLeft() const { return Ended ? 0.0 : PlaySeconds - Elapsed; }
};

struct BannerState final {
    bool Loaded = false;
    /// Asked to be shown (it is on screen once loaded as well).
    bool Wanted = false;
    BannerPosition Position = BannerPosition::Bottom;
    BannerOptions Options;

    bool OnScreen() const { return Loaded && Wanted; }
};

class SimulatedAdNetwork final : public IAdNetwork {
public:
    /// Attaches to the world's frames; the world must outlive the network (services do).
    explicit SimulatedAdNetwork(engine::World& world);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // --- IAdNetwork ----------------------------------------------------------------------
    void SetLogDebug(bool enabled) override { mLogDebug = enabled; }
    void Start(const std::string& appId, const std::string& appKey, IAdStartListener* listener) override;
    void ClearStartListener(IAdStartListener* listener) override {
        if (mStartListener == listener) mStartListener = nullptr;
    }
    void SetRewardedListener(IRewardedAdListener* listener) override { mRewardedListener = listener; }
    void SetInterstitialListener(IInterstitialAdListener* listener) override { mInterstitialListener = listener; }
    void SetBannerListener(IBannerAdListener* listener) override { mBannerListener = listener; }
    void Load(AdFormat format, const std::string& placementId) override;
    bool IsReady(AdFormat format, const std::string& placementId) const override;
    void Show(AdFormat format, const std::string& placementId) override;
    void LoadBanner(const std::string& placementId, const BannerOptions& options) override;
    void ShowBanner(const std::string& placementId, BannerPosition position) override;
    void ReShowBanner(const std::string& placementId) override;
    void HideBanner(const std::string& placementId) override;

    // --- behaviour -----------------------------------------------------------------------
    void SetStartSucceeds(bool succeeds) { mStartSucceeds = succeeds; }
    void SetStartSeconds(double seconds) { mStartSeconds = seconds; }
    FormatBehaviour& Behaviour(AdFormat format) { return mBehaviour[static_cast<int>(format)]; }
    /// The viewer's action for the next advert shown (queued in order).
    void QueueViewerAction(ViewerAction action) { mNextActions.push_back(action); }
    void SetDefaultViewerAction(ViewerAction action) { mDefaultAction = action; }
    void SetCloseAfterPlayFail(bool close) { mCloseAfterPlayFail = close; }
    /// Interval of a shown banner's refresh; 0 (the default) never refreshes.
    void SetBannerRefreshSeconds(double seconds) { mBannerRefreshSeconds = seconds; }

    // --- the viewer ----------------------------------------------------------------------
    bool Started() const { return mStarted; }
    const std::optional<ActiveShow>& CurrentShow() const { return mShow; }
    /// Taps the advert on screen (a click; reported once per show).
    void PressAd();
    /// Presses the close button: before the end of the countdown it closes the advert early.
    void PressClose();
    const BannerState& Banner() const { return mBanner; }
    void PressBanner();
    void PressBannerClose();

    /// Delivers what is due by realTime (seconds); the World's frames call it.
    void Advance(double realTime);

private:
    struct Pending {
        double Due;
        std::uint64_t Order;
        std::function<void()> Deliver;
    };
    using LoadKey = std::pair<int, std::string>;

    void post(double delaySeconds, std::function<void()> deliver);
    void finishLoad(AdFormat format, const std::string& placementId);
    void finishBannerLoad();
    void stepShow();
    void endCountdown();
    void closeShow();
    void failPlay();
    void refreshBanner();
    void debug(const std::string& message) const;
    ViewerAction takeViewerAction();

    engine::World& mWorld;
    int mHookId = 0;
    double mNow = 0.0;
    std::uint64_t mOrder = 0;
    std::vector<Pending> mPending;

    bool mLogDebug = false;
    bool mStartSucceeds = true;
    double mStartSeconds = 0.2;
    bool mStarted = false;
    std::array<FormatBehaviour, 3> mBehaviour{};
    std::deque<ViewerAction> mNextActions;
    ViewerAction mDefaultAction = ViewerAction::Watch;
    bool mCloseAfterPlayFail = false;
    double mBannerRefreshSeconds = 0.0;
    double mBannerRefreshAt = 0.0;

    IAdStartListener* mStartListener = nullptr;
    IRewardedAdListener* mRewardedListener = nullptr;
    IInterstitialAdListener* mInterstitialListener = nullptr;
    IBannerAdListener* mBannerListener = nullptr;

    std::set<LoadKey> mLoading;
    std::set<LoadKey> mLoaded;
    std::optional<ActiveShow> mShow;
    BannerState mBanner;
    std::string mBannerPlacement;
    bool mBannerLoading = false;
};

}  // namespace vellmoor::sdk
