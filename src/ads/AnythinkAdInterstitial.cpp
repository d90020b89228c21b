/*
 * Connects the network's interstitial callbacks to the load and show handling of
 * AnythinkFullScreenAd. Load results go to loadSucceeded or loadFailed, a close goes to closed,
 * and a failure to show or to play goes to showFailed; the other events are only logged. The
 * placement id passed to the callbacks is ignored, because the object serves a single placement.
 */
#include "src/ads/AnythinkAdInterstitial.h"

#include "sdk/ads/IAdNetwork.h"
#include "src/content/GameSettings.h"

#include <fmt/format.h>

namespace vellmoor::ads {

AnythinkAdInterstitial::AnythinkAdInterstitial()
    : AnythinkFullScreenAd(sdk::AdFormat::Interstitial, "AnythinkAdInterstitial",
                           content::GameSettings::AD_PLACEMENT_INTERSTITIAL) {}

void AnythinkAdInterstitial::setListener(sdk::IAdNetwork& network, bool attach) {
    // Null detaches the listener; the base class asks for that from OnDestroy.
    network.SetInterstitialListener(attach ? this : nullptr);
}

std::string AnythinkAdInterstitial::initLine() const {
    return fmt::format("[VellmoorAnythinkAd AnythinkAdInterstitial::Init] placementId:{}", PlacementId());
}

std::string AnythinkAdInterstitial::loadLine(double delaySeconds) const {
    return fmt::format("[VellmoorAnythinkAd AnythinkAdInterstitial::Load] Start Load with delay:{}", delaySeconds);
}

void AnythinkAdInterstitial::ShowAd(IAdsProvider::CompleteShowCallback completeShowCallback) {
    log("::ShowAd] start");
    // The base class gets this wrapper, which is never empty, so the caller's own callback has to
    // be tested here. A show refused because another is running also comes through it and logs the
    // end line at once.
    AnythinkFullScreenAd::ShowAd([this, cb = std::move(completeShowCallback)](AdShowResTypes r, const std::string& m) {
        log("::ShowAd] end");
        if (cb) cb(r, m);
    });
}

void AnythinkAdInterstitial::OnInterstitialAdLoaded(const std::string&) {
    log("::onInterstitialAdLoad]");
    loadSucceeded();
}

void AnythinkAdInterstitial::OnInterstitialAdLoadFail(const std::string&, const sdk::AdError& error) {
    log(fmt::format("::onInterstitialAdLoadFail] code:{}; msg:{}", error.Code, error.Message));
    loadFailed(error);
}

void AnythinkAdInterstitial::OnInterstitialAdShow(const std::string&) { log("::onInterstitialAdShow]"); }

void AnythinkAdInterstitial::OnInterstitialAdFailedToShow(const std::string&, const sdk::AdError& error) {
    log(fmt::format("::onInterstitialAdFailedToShow] code:{}; msg:{}", error.Code, error.Message));
    showFailed(error);
}

void AnythinkAdInterstitial::OnInterstitialAdStartPlayingVideo(const std::string&) {
    log("::onInterstitialAdStartPlayingVideo]");
}

void AnythinkAdInterstitial::OnInterstitialAdEndPlayingVideo(const std::string&) {
    log("::onInterstitialAdEndPlayingVideo]");
}

void AnythinkAdInterstitial::OnInterstitialAdFailedToPlayVideo(const std::string&, const sdk::AdError& error) {
    log(fmt::format("::onInterstitialAdFailedToPlayVideo] code:{}; msg:{}", error.Code, error.Message));
    // A playback failure ends the show just as a failure to open does. A close that follows finds
    // showRunning false, as long as no new show has begun, and changes nothing.
    showFailed(error);
}

void AnythinkAdInterstitial::OnInterstitialAdClick(const std::string&) { log("::onInterstitialAdClick]"); }

void AnythinkAdInterstitial::OnInterstitialAdClose(const std::string&) {
    log("::onInterstitialAdClose]");
    closed();
}

}  // namespace vellmoor::ads
