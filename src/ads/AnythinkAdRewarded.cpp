/*
 * Connects the network's rewarded-video callbacks to AnythinkFullScreenAd and works out what the
 * viewer earned. While a show runs, clicks and rewards are collected in mShowRes, and the close
 * lets the base class's show task read it through closedResult. Load results and failures go
 * straight to the shared handlers, while the start and end of playback are only logged.
 */
#include "src/ads/AnythinkAdRewarded.h"

#include "sdk/ads/IAdNetwork.h"
#include "src/content/GameSettings.h"

#include <fmt/format.h>

namespace vellmoor::ads {

AnythinkAdRewarded::AnythinkAdRewarded()
    : AnythinkFullScreenAd(sdk::AdFormat::Rewarded, "AnythinkAdRewarded", content::GameSettings::AD_PLACEMENT_REWARDED) {}

void AnythinkAdRewarded::setListener(sdk::IAdNetwork& network, bool attach) {
    network.SetRewardedListener(attach ? this : nullptr);
}

std::string AnythinkAdRewarded::initLine() const {
    return fmt::format("[VellmoorAnythinkAd AnythinkAdRewarded::Init] placementId:{}", PlacementId());
}

std::string AnythinkAdRewarded::loadLine(double delaySeconds) const {
    return fmt::format("[VellmoorAnythinkAd AnythinkAdRewarded::Load] StartLoad with delay:{}", delaySeconds);
}

AdShowResTypes AnythinkAdRewarded::closedResult() const {
    // showTask sets mShowRes to NotReady before the advert opens, so finding it here means neither
    // a click nor a reward came. Reward then close gives Watched; a close alone gives Canceled.
    return mShowRes == AdShowResTypes::NotReady ? AdShowResTypes::Canceled : mShowRes;
}

void AnythinkAdRewarded::OnRewardedVideoAdLoaded(const std::string&) {
    log("::onRewardedVideoAdLoaded]");
    loadSucceeded();
}

void AnythinkAdRewarded::OnRewardedVideoAdLoadFail(const std::string&, const sdk::AdError& error) {
    log(fmt::format("::onRewardedVideoAdLoadFail] placement:{}; code:{}; msg:{}", PlacementId(), error.Code,
                    error.Message));
    loadFailed(error);
}

void AnythinkAdRewarded::OnRewardedVideoAdShow(const std::string&) { log("::onRewardedVideoAdShow]"); }

void AnythinkAdRewarded::OnRewardedVideoAdShowFail(const std::string&, const sdk::AdError& error) {
    log(fmt::format("::onRewardedVideoAdShowFail] code:{}; msg:{}", error.Code, error.Message));
    showFailed(error);
}

void AnythinkAdRewarded::OnRewardedVideoAdPlayStart(const std::string&) { log("::onRewardedVideoAdPlayStart]"); }

void AnythinkAdRewarded::OnRewardedVideoAdPlayEnd(const std::string&) { log("::onRewardedVideoAdPlayEnd]"); }

void AnythinkAdRewarded::OnRewardedVideoAdPlayFail(const std::string&, const sdk::AdError& error) {
    log(fmt::format("::onRewardedVideoAdPlayFail] placement:{}; code:{}; msg: {}", PlacementId(), error.Code,
                    error.Message));
    showFailed(error);
}

void AnythinkAdRewarded::OnRewardedVideoAdPlayClicked(const std::string&) {
    log("::onRewardedVideoAdPlayClicked]");
    // Overwrites an earlier Watched. Without the check, a click arriving after the close but
    // before showTask resumes would still change the result.
    if (showRunning()) mShowRes = AdShowResTypes::Clicked;
}

void AnythinkAdRewarded::OnReward(const std::string&) {
    log("::onReward]");
    // Clicked is kept, so click then reward ends as Clicked, the same as reward then click.
    if (showRunning() && mShowRes != AdShowResTypes::Clicked) mShowRes = AdShowResTypes::Watched;
}

void AnythinkAdRewarded::OnRewardedVideoAdClosed(const std::string&) {
    log("::onRewardedVideoAdClosed]");
    // closed makes the same check, but mLoaded is cleared before that call, and a stray close must
    // not mark a preloaded advert as gone.
    if (!showRunning()) return;
    mLoaded = false;
    closed();
}

}  // namespace vellmoor::ads
