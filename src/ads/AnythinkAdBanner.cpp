/*
 * Loads and shows one bottom banner through the IAdNetwork service and logs what the network
 * reports about it. Init reads the placement id, registers this object as listener and requests
 * the load; showing and hiding use that id, so Init has to run first. The service is looked up
 * anew on each use, and without it the calls do nothing.
 */
#include "src/ads/AnythinkAdBanner.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdk/ads/IAdNetwork.h"
#include "src/content/BuildSetting.h"
#include "src/content/DeviceTools.h"
#include "src/content/GameSettings.h"

namespace vellmoor::ads {

sdk::IAdNetwork* AnythinkAdBanner::network() const {
    auto& world = GetWorld();
    return world.HasService<sdk::IAdNetwork>() ? &world.Service<sdk::IAdNetwork>() : nullptr;
}

void AnythinkAdBanner::Init() {
    mPlacementId = content::BuildSetting(content::GameSettings::AD_PLACEMENT_BANNER);
    auto* n = network();
    if (n == nullptr) return;
    // Registered before the load is requested, so a result reported during LoadBanner is not
    // missed.
    n->SetBannerListener(this);
    const content::BannerSize size = content::DeviceTools::GetBannerSizeDependencyOnDeviceDPI(DEFAULT_WIDTH_PX, DEFAULT_HEIGHT_PX);
    n->LoadBanner(mPlacementId, {size.Width, size.Height, size.Width, sdk::BannerOrientation::Portrait});
}

void AnythinkAdBanner::OnDestroy() {
    // Keeps the network from calling back into a destroyed component.
    if (auto* n = network()) n->SetBannerListener(nullptr);
}

void AnythinkAdBanner::ShowBanner() {
    auto* n = network();
    if (n == nullptr) return;
    // HideBanner leaves mNowShow set, so show, hide, show becomes ShowBanner, HideBanner,
    // ReShowBanner; the position is given only the first time.
    if (!mNowShow) {
        n->ShowBanner(mPlacementId, sdk::BannerPosition::Bottom);
        mNowShow = true;
    } else {
        n->ReShowBanner(mPlacementId);
    }
}

void AnythinkAdBanner::HideBanner() {
    if (auto* n = network()) n->HideBanner(mPlacementId);
}

void AnythinkAdBanner::OnAdLoaded(const std::string&) {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdLoaded");
    mLoaded = true;
}

void AnythinkAdBanner::OnAdLoadFail(const std::string&, const sdk::AdError& error) {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdLoadFail: code:{}; msg:{}", error.Code, error.Message);
    mLoaded = false;
}

void AnythinkAdBanner::OnAdImpress(const std::string&) { engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdImpress"); }

void AnythinkAdBanner::OnAdClick(const std::string&) { engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdClick"); }

// Refresh results are only logged; mLoaded keeps the value set by the last load callback.
void AnythinkAdBanner::OnAdAutoRefresh(const std::string&) {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdAutoRefresh");
}

void AnythinkAdBanner::OnAdAutoRefreshFail(const std::string&, const sdk::AdError& error) {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdAutoRefreshFail; code:{}; msg:{}", error.Code,
                      error.Message);
}

void AnythinkAdBanner::OnAdClose(const std::string&) { engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdClose"); }

void AnythinkAdBanner::OnAdCloseButtonTapped(const std::string&) {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdBanner] onAdCloseButtonTapped");
}

}  // namespace vellmoor::ads
