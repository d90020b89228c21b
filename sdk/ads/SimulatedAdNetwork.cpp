/*
 * Runs a make-believe ad network on one clock, mNow, that Advance moves forward at the end of each
 * world frame. Calls from the game change state at once and post their answers to mPending.
 * Advance delivers the answers that are due, then steps the full-screen show, then checks the
 * banner's refresh, and that order matters to the code below. Loaded adverts are kept by format
 * and placement until a show uses them up, while there is one show and one banner at a time.
 * Listeners are looked up when an answer is delivered, so one set to nullptr meanwhile is skipped.
 */
#include "sdk/ads/SimulatedAdNetwork.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace vellmoor::sdk {
namespace {

// Where the scripted viewer acts, as fractions of the countdown.
constexpr double CLICK_AT = 0.25;
constexpr double EARLY_CLOSE_AT = 0.5;

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The network's account identifiers: an application id is a letter and 13 hexadecimal digits,
// a key 32 hexadecimal digits.
bool validAppId(const std::string& id) {
    // The length check comes first because front() and begin() + 1 below need a non-empty string.
    if (id.size() != 14) return false;
    const char first = id.front();
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) return false;
    return std::all_of(id.begin() + 1, id.end(), isHex);
}

bool validAppKey(const std::string& key) { return key.size() == 32 && std::all_of(key.begin(), key.end(), isHex); }

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Banner: return "banner";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

// The match is exact and case-sensitive; other text, the empty string included, gives nullopt and
// leaves the fallback to the caller.
std::optional<ViewerAction> ParseViewerAction(std::string_view text) {
    if (text == "watch") return ViewerAction::Watch;
    if (text == "cancel") return ViewerAction::Cancel;
    if (text == "click") return ViewerAction::Click;
    if (text == "click_reward") return ViewerAction::ClickReward;
    if (text == "fail") return ViewerAction::Fail;
    if (text == "interactive") return ViewerAction::Interactive;
    return std::nullopt;
}

SimulatedAdNetwork::SimulatedAdNetwork(engine::World& world) : mWorld(world) {
    // Starting from the current real time keeps the first Advance from counting the time before
    // construction as one long frame.
    mNow = world.GetTime().RealTime();
    mHookId = world.AddFrameEndHook([this] { Advance(mWorld.GetTime().RealTime()); });
}

// The hook captures this, so it has to go before the object does. Answers still in mPending are
// dropped undelivered.
SimulatedAdNetwork::~SimulatedAdNetwork() { mWorld.RemoveFrameEndHook(mHookId); }

// Callers pass format names and outcomes, not placement ids, application ids or keys; new messages
// should keep to that, as SetLogDebug promises.
void SimulatedAdNetwork::debug(const std::string& message) const {
    if (mLogDebug) engine::Log::Info("[SimulatedAdNetwork] {}", message);
}

// Queues an answer for the first Advance at or after its due time. A negative delay counts as
// zero, and the running order number keeps answers due at the same moment in the order they were
// posted.
void SimulatedAdNetwork::post(double delaySeconds, std::function<void()> deliver) {
    mPending.push_back({mNow + std::max(0.0, delaySeconds), mOrder++, std::move(deliver)});
}

void SimulatedAdNetwork::Start(const std::string& appId, const std::string& appKey, IAdStartListener* listener) {
    // The outcome is fixed here, at the call: changing mStartSucceeds while the start is under way
    // has no effect on it, unlike a load's fill.
    std::string failure;
    if (!validAppId(appId) || !validAppKey(appKey)) {
        failure = "invalid application id or key";
    } else if (!mStartSucceeds) {
        failure = "network unavailable";
    }
    debug(failure.empty() ? "starting" : "start refused: " + failure);
    mStartListener = listener;
    post(mStartSeconds, [this, failure] {
        mStarted = failure.empty();
        // The pointer is taken out before the call, so the listener is free to go away or start
        // again from its callback. The started state above is set even when the listener was
        // cleared.
        IAdStartListener* listener = std::exchange(mStartListener, nullptr);
        if (listener == nullptr) return;
        if (mStarted) {
            listener->OnStartSuccess();
        } else {
            listener->OnStartFail(failure);
        }
    });
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& placementId) {
    if (format == AdFormat::Banner) return;
    const LoadKey key{static_cast<int>(format), placementId};
    // A second request for the same format and placement joins the load under way and gets no
    // answer of its own.
    if (mLoading.count(key) != 0) return;
    mLoading.insert(key);
    debug(std::string("loading ") + AdFormatName(format));
    post(Behaviour(format).LoadSeconds, [this, format, placementId] { finishLoad(format, placementId); });
}

void SimulatedAdNetwork::finishLoad(AdFormat format, const std::string& placementId) {
    const LoadKey key{static_cast<int>(format), placementId};
    // Cleared before the listener is told, so that a retry from inside the fail callback is
    // accepted as a new load.
    mLoading.erase(key);
    // Fill is decided when the load completes, so a change of behaviour meanwhile counts.
    std::optional<AdError> error;
    if (!mStarted) {
        error = AdError{"9999", "network not started"};
    } else if (!Behaviour(format).Fill) {
        error = Behaviour(format).NoFillError;
    }
    // Stored before the listener is told, so IsReady and Show already work inside the loaded
    // callback. A failed load leaves an advert loaded earlier under this key in place.
    if (!error) mLoaded.insert(key);
    debug(std::string(AdFormatName(format)) + (error ? " load failed: " + error->Code : " loaded"));
    if (format == AdFormat::Rewarded && mRewardedListener != nullptr) {
        if (error) {
            mRewardedListener->OnRewardedVideoAdLoadFail(placementId, *error);
        } else {
            mRewardedListener->OnRewardedVideoAdLoaded(placementId);
        }
    } else if (format == AdFormat::Interstitial && mInterstitialListener != nullptr) {
        if (error) {
            mInterstitialListener->OnInterstitialAdLoadFail(placementId, *error);
        } else {
            mInterstitialListener->OnInterstitialAdLoaded(placementId);
        }
    }
}

bool SimulatedAdNetwork::IsReady(AdFormat format, const std::string& placementId) const {
    return mLoaded.count({static_cast<int>(format), placementId}) != 0;
}

// Takes one queued action per advert that really shows; a refused Show returns before this call
// and leaves the queue as it was.
ViewerAction SimulatedAdNetwork::takeViewerAction() {
    if (mNextActions.empty()) return mDefaultAction;
    const ViewerAction action = mNextActions.front();
    mNextActions.pop_front();
    return action;
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& placementId) {
    if (format == AdFormat::Banner) return;
    const LoadKey key{static_cast<int>(format), placementId};
    const bool rewarded = format == AdFormat::Rewarded;
    // A refused show leaves a loaded advert unused, so it can be shown later. The refusal is
    // posted, to keep the listener from being called inside Show.
    if (mShow || mLoaded.count(key) == 0) {
        const AdError error{"2001", mShow ? "another ad is showing" : "no ad ready"};
        debug(std::string(AdFormatName(format)) + " show failed: " + error.Message);
        post(0.0, [this, rewarded, placementId, error] {
            if (rewarded && mRewardedListener != nullptr) mRewardedListener->OnRewardedVideoAdShowFail(placementId, error);
            if (!rewarded && mInterstitialListener != nullptr) {
                mInterstitialListener->OnInterstitialAdFailedToShow(placementId, error);
            }
        });
        return;
    }
    mLoaded.erase(key);
    ActiveShow show;
    show.Format = format;
    show.PlacementId = placementId;
    show.Action = takeViewerAction();
    // Length and action are copied into the show, so later changes to the behaviour affect only
    // the adverts after it.
    show.PlaySeconds = Behaviour(format).PlaySeconds;
    mShow = show;
    debug(std::string(AdFormatName(format)) + " showing");
    post(0.0, [this, rewarded, placementId] {
        if (rewarded && mRewardedListener != nullptr) {
            mRewardedListener->OnRewardedVideoAdShow(placementId);
            mRewardedListener->OnRewardedVideoAdPlayStart(placementId);
        }
        if (!rewarded && mInterstitialListener != nullptr) {
            mInterstitialListener->OnInterstitialAdShow(placementId);
            mInterstitialListener->OnInterstitialAdStartPlayingVideo(placementId);
        }
    });
}

void SimulatedAdNetwork::PressAd() {
    if (!mShow || mShow->Clicked) return;
    // Set before the callback, because stepShow calls this again on each frame past the click
    // point and only the first press may report.
    mShow->Clicked = true;
    // A copy, since a listener that closes the advert destroys the string inside mShow.
    const std::string placementId = mShow->PlacementId;
    if (mShow->Format == AdFormat::Rewarded) {
        if (mRewardedListener != nullptr) mRewardedListener->OnRewardedVideoAdPlayClicked(placementId);
    } else if (mInterstitialListener != nullptr) {
        mInterstitialListener->OnInterstitialAdClick(placementId);
    }
}

void SimulatedAdNetwork::PressClose() {
    if (mShow) closeShow();
}

// Needs an active show. It reports the end but leaves the advert open: closing is up to stepShow
// or, for an interactive viewer, PressClose.
void SimulatedAdNetwork::endCountdown() {
    mShow->Ended = true;
    const std::string placementId = mShow->PlacementId;
    if (mShow->Format == AdFormat::Rewarded) {
        if (mRewardedListener != nullptr) {
            mRewardedListener->OnRewardedVideoAdPlayEnd(placementId);
            mRewardedListener->OnReward(placementId);
        }
    } else if (mInterstitialListener != nullptr) {
        mInterstitialListener->OnInterstitialAdEndPlayingVideo(placementId);
    }
}

void SimulatedAdNetwork::closeShow() {
    // Copied and reset before the callback, so a listener can show the next advert from its close
    // callback without being refused. The caller must make sure that a show is active.
    const ActiveShow show = *mShow;
    mShow.reset();
    debug(std::string(AdFormatName(show.Format)) + " closed");
    if (show.Format == AdFormat::Rewarded) {
        if (mRewardedListener != nullptr) mRewardedListener->OnRewardedVideoAdClosed(show.PlacementId);
    } else if (mInterstitialListener != nullptr) {
        mInterstitialListener->OnInterstitialAdClose(show.PlacementId);
    }
}

void SimulatedAdNetwork::failPlay() {
    const ActiveShow show = *mShow;
    const AdError error{"3001", "video failed to play"};
    debug(std::string(AdFormatName(show.Format)) + " failed to play");
    // With a close to follow, mShow stays set and further shows are refused until the next
    // Advance. That one delivers the close before it steps the show, so the failure is not
    // reported twice.
    if (mCloseAfterPlayFail) {
        // The close arrives a frame later, as it would from the advert's own view.
        post(0.0, [this] {
            if (mShow) closeShow();
        });
    } else {
        mShow.reset();
    }
    if (show.Format == AdFormat::Rewarded) {
        if (mRewardedListener != nullptr) mRewardedListener->OnRewardedVideoAdPlayFail(show.PlacementId, error);
    } else if (mInterstitialListener != nullptr) {
        mInterstitialListener->OnInterstitialAdFailedToPlayVideo(show.PlacementId, error);
    }
}

void SimulatedAdNetwork::stepShow() {
    ActiveShow& show = *mShow;
    switch (show.Action) {
        case ViewerAction::Fail:
            failPlay();
            return;
        case ViewerAction::Cancel:
        case ViewerAction::Click:
            if (show.Action == ViewerAction::Click && show.Elapsed >= show.PlaySeconds * CLICK_AT) PressAd();
            if (show.Elapsed >= show.PlaySeconds * EARLY_CLOSE_AT) {
                closeShow();
                return;
            }
            break;
        case ViewerAction::ClickReward:
            if (show.Elapsed >= show.PlaySeconds * CLICK_AT) PressAd();
            break;
        case ViewerAction::Watch:
        case ViewerAction::Interactive:
            break;
    }
    if (!mShow) return;  // a listener may have closed it
    // For a scripted viewer the end and the close fall in the same step. An interactive show stays
    // open with Ended set, which also keeps the end from being reported again on later frames.
    if (!mShow->Ended && mShow->Elapsed >= mShow->PlaySeconds) endCountdown();
    if (mShow && mShow->Ended && mShow->Action != ViewerAction::Interactive) closeShow();
}

void SimulatedAdNetwork::LoadBanner(const std::string& placementId, const BannerOptions& options) {
    // Placement and options are replaced even while a load is under way; its single answer then
    // carries the latest placement.
    mBannerPlacement = placementId;
    mBanner.Options = options;
    if (mBannerLoading) return;
    mBannerLoading = true;
    debug("loading banner");
    post(Behaviour(AdFormat::Banner).LoadSeconds, [this] { finishBannerLoad(); });
}

void SimulatedAdNetwork::finishBannerLoad() {
    mBannerLoading = false;
    std::optional<AdError> error;
    if (!mStarted) {
        error = AdError{"9999", "network not started"};
    } else if (!Behaviour(AdFormat::Banner).Fill) {
        error = Behaviour(AdFormat::Banner).NoFillError;
    }
    // Remembered before Loaded changes, so reloading a banner already on screen reports no new
    // impression. A failed load clears Loaded and so takes a visible banner off the screen.
    const bool wasOnScreen = mBanner.OnScreen();
    mBanner.Loaded = !error;
    if (mBannerListener != nullptr) {
        if (error) {
            mBannerListener->OnAdLoadFail(mBannerPlacement, *error);
        } else {
            mBannerListener->OnAdLoaded(mBannerPlacement);
        }
    }
    if (!wasOnScreen && mBanner.OnScreen()) {
        mBannerRefreshAt = mNow + mBannerRefreshSeconds;
        if (mBannerListener != nullptr) mBannerListener->OnAdImpress(mBannerPlacement);
    }
}

void SimulatedAdNetwork::ShowBanner(const std::string& placementId, BannerPosition position) {
    // Only the placement last given to LoadBanner is accepted, so that call has to come first. For
    // a banner already wanted, just the position changes.
    if (placementId != mBannerPlacement) return;
    mBanner.Position = position;
    ReShowBanner(placementId);
}

void SimulatedAdNetwork::ReShowBanner(const std::string& placementId) {
    if (placementId != mBannerPlacement || mBanner.Wanted) return;
    mBanner.Wanted = true;
    // If the banner is not loaded yet, finishBannerLoad starts the refresh timer and reports the
    // impression instead.
    if (mBanner.OnScreen()) {
        mBannerRefreshAt = mNow + mBannerRefreshSeconds;
        post(0.0, [this] {
            if (mBannerListener != nullptr) mBannerListener->OnAdImpress(mBannerPlacement);
        });
    }
}

void SimulatedAdNetwork::HideBanner(const std::string& placementId) {
    if (placementId == mBannerPlacement) mBanner.Wanted = false;
}

void SimulatedAdNetwork::PressBanner() {
    if (mBanner.OnScreen() && mBannerListener != nullptr) mBannerListener->OnAdClick(mBannerPlacement);
}

void SimulatedAdNetwork::PressBannerClose() {
    if (!mBanner.OnScreen()) return;
    // Only the wish to show is withdrawn; the banner stays loaded, so ReShowBanner can bring it
    // back without a new load.
    mBanner.Wanted = false;
    if (mBannerListener != nullptr) {
        mBannerListener->OnAdCloseButtonTapped(mBannerPlacement);
        mBannerListener->OnAdClose(mBannerPlacement);
    }
}

void SimulatedAdNetwork::refreshBanner() {
    // Counted from now rather than from the missed time, so a long frame causes one refresh and
    // not a burst: with an interval of 30, one due at 60 but run at 95 sets the next to 125. A
    // failed refresh leaves the banner on screen.
    mBannerRefreshAt = mNow + mBannerRefreshSeconds;
    if (mBannerListener == nullptr) return;
    if (Behaviour(AdFormat::Banner).Fill) {
        mBannerListener->OnAdAutoRefresh(mBannerPlacement);
    } else {
        mBannerListener->OnAdAutoRefreshFail(mBannerPlacement, Behaviour(AdFormat::Banner).NoFillError);
    }
}

void SimulatedAdNetwork::Advance(double realTime) {
    // A time earlier than mNow counts as no time passed, so the clock does not run backwards.
    const double dt = std::max(0.0, realTime - mNow);
    mNow = std::max(mNow, realTime);
    // Deliveries may post more; those wait for a later frame.
    std::vector<Pending> due;
    // Answers not yet due move to the front and stay queued. The due ones leave mPending before
    // any is called, because a callback that posts would otherwise change the vector being walked.
    auto split = std::stable_partition(mPending.begin(), mPending.end(),
                                       [this](const Pending& p) { return p.Due > mNow; });
    std::move(split, mPending.end(), std::back_inserter(due));
    mPending.erase(split, mPending.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.Due != b.Due ? a.Due < b.Due : a.Order < b.Order;
    });
    for (auto& p : due) p.Deliver();

    if (mShow) {
        mShow->Elapsed += dt;
        stepShow();
    }
    if (mBannerRefreshSeconds > 0.0 && mBanner.OnScreen() && mNow >= mBannerRefreshAt) refreshBanner();
}

}  // namespace vellmoor::sdk
