/*
 * Runs the load and show cycle of a full-screen ad as two named tasks, "load" and "show". Init
 * attaches the listener and starts the first load; the subclass's network callbacks then report
 * through loadSucceeded, loadFailed, closed and showFailed. The show task sleeps until one of the
 * last two sets mShowed, then resets the state and answers the caller. Both of them also schedule
 * the next load.
 */
#include "src/ads/AnythinkFullScreenAd.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdk/ads/IAdNetwork.h"
#include "src/content/BuildSetting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vellmoor::ads {
namespace {

constexpr int MAX_BACKOFF_EXPONENT = 6;
constexpr double RELOAD_AFTER_SHOW_SECONDS = 1.0;

}  // namespace

AnythinkFullScreenAd::AnythinkFullScreenAd(sdk::AdFormat format, std::string className, std::string settingKey)
    : mClassName(std::move(className)), mSettingKey(std::move(settingKey)), mFormat(format) {}

sdk::IAdNetwork* AnythinkFullScreenAd::network() const {
    auto& world = GetWorld();
    return world.HasService<sdk::IAdNetwork>() ? &world.Service<sdk::IAdNetwork>() : nullptr;
}

void AnythinkFullScreenAd::log(const std::string& callbackAndText) const {
    engine::Log::Info("[VellmoorAnythinkAd {}{}", mClassName, callbackAndText);
}

void AnythinkFullScreenAd::Init() {
    mPlacementId = content::BuildSetting(mSettingKey);
    engine::Log::Info("{}", initLine());
    // Attached before the first load so that its result has a receiver.
    if (auto* n = network()) setListener(*n, true);
    load(0.0);
}

void AnythinkFullScreenAd::OnDestroy() {
    if (auto* n = network()) setListener(*n, false);
}

bool AnythinkFullScreenAd::AdIsReady() {
    auto* n = network();
    // mLoaded is required as well because it goes false while a reload is waiting, whatever the
    // network reports.
    return n != nullptr && n->IsReady(mFormat, mPlacementId) && mLoaded;
}

void AnythinkFullScreenAd::load(double delaySeconds) {
    // Stopping the old task first keeps a single pending load, so a reload after a show replaces a
    // retry that is still waiting.
    StopTask("load");
    StartTask(loadTask(delaySeconds), "load");
}

engine::Task AnythinkFullScreenAd::loadTask(double delaySeconds) {
    engine::Log::Info("{}", loadLine(delaySeconds));
    mLoaded = false;
    if (delaySeconds > 0.0) co_await engine::WaitRealSeconds{delaySeconds};
    if (auto* n = network()) n->Load(mFormat, mPlacementId);
}

void AnythinkFullScreenAd::loadSucceeded() {
    mRetryAttempt = 0;
    mLoaded = true;
    mErrorCode.clear();
}

void AnythinkFullScreenAd::loadFailed(const sdk::AdError& error) {
    mErrorCode = error.Code;
    mLoaded = false;
    mRetryAttempt += 1;
    // The first failure gives 2^1 = 2 seconds and the sixth 2^6 = 64; from the seventh on the
    // exponent stays at 6.
    load(std::pow(2.0, std::min(MAX_BACKOFF_EXPONENT, mRetryAttempt)));
}

void AnythinkFullScreenAd::ShowAd(IAdsProvider::CompleteShowCallback completeShowCallback) {
    if (mShowing) {
        if (completeShowCallback) completeShowCallback(AdShowResTypes::NotReady, "a show of this ad is running");
        return;
    }
    StartTask(showTask(std::move(completeShowCallback)), "show");
}

engine::Task AnythinkFullScreenAd::showTask(IAdsProvider::CompleteShowCallback completeShowCallback) {
    mShowed = false;
    mShowRes = AdShowResTypes::NotReady;
    mShowError.clear();
    // Set before Show, because closed and showFailed ignore reports while showRunning is false.
    mShowing = true;
    if (auto* n = network()) {
        n->Show(mFormat, mPlacementId);
    } else {
        // Sets mShowed at once, so the wait below ends and the caller gets NotReady with
        // "code:no_network; msg:no ad network".
        showFailed({"no_network", "no ad network"});
    }
    co_await engine::WaitUntil{[this] { return mShowed; }};
    // An empty mShowError means a normal close, since showFailed always stores text starting with
    // "code:". After a failure mShowRes is used as it stands, so a Watched set earlier survives.
    const AdShowResTypes result = mShowError.empty() ? closedResult() : mShowRes;
    const std::string message = std::exchange(mShowError, {});
    mShowed = false;
    mShowRes = AdShowResTypes::NotReady;
    // Cleared before the callback runs, so a ShowAd made from inside it is not refused as a second
    // show.
    mShowing = false;
    if (completeShowCallback) completeShowCallback(result, message);
}

void AnythinkFullScreenAd::closed() {
    if (!showRunning()) return;
    mShowed = true;
    load(RELOAD_AFTER_SHOW_SECONDS);
}

void AnythinkFullScreenAd::showFailed(const sdk::AdError& error) {
    if (!showRunning()) return;
    mShowError = fmt::format("code:{}; msg:{}", error.Code, error.Message);
    mShowed = true;
    load(RELOAD_AFTER_SHOW_SECONDS);
}

}  // namespace vellmoor::ads
