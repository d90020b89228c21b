/*
 * Starts the ad network and routes requests to one ad object per kind. Init hands this object to
 * the network as start listener; OnStartSuccess then creates the ad objects, initialises them and
 * opens the provider by setting mInited. Readiness, show and banner calls check that flag before
 * they look up an ad object, so they have a defined answer at any time.
 */
#include "src/ads/AnythinkAdsProvider.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdk/ads/IAdNetwork.h"
#include "src/content/BuildSetting.h"
#include "src/content/GameSettings.h"

namespace vellmoor::ads {

IAnythinkAd* AnythinkAdsProvider::Ad(AdTypes type) const {
    auto it = mAdsDict.find(type);
    return it == mAdsDict.end() ? nullptr : it->second;
}

std::string AnythinkAdsProvider::GetErrorCode(AdTypes needAdType) {
    IAnythinkAd* ad = Ad(needAdType);
    return ad == nullptr ? std::string() : ad->ErrorCode();
}

void AnythinkAdsProvider::Init() {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdProvider::Init]");
    // Must exist before Start is called, because OnStartSuccess uses it.
    mAdFactory = std::make_unique<AnythinkAdFactory>();
    auto& world = GetWorld();
    if (!world.HasService<sdk::IAdNetwork>()) {
        // Only logs; mInited stays false, so later shows are answered NotReady.
        OnStartFail("no ad network");
        return;
    }
    auto& network = world.Service<sdk::IAdNetwork>();
    network.SetLogDebug(true);
    network.Start(content::BuildSetting(content::GameSettings::AD_APP_ID), content::BuildSetting(content::GameSettings::AD_APP_KEY), this);
}

void AnythinkAdsProvider::OnDestroy() {
    auto& world = GetWorld();
    // Init may have found no network, so the service is looked up again here. Clearing the
    // listener keeps a late start result from reaching a destroyed object.
    if (world.HasService<sdk::IAdNetwork>()) world.Service<sdk::IAdNetwork>().ClearStartListener(this);
}

void AnythinkAdsProvider::OnStartSuccess() {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdProvider::Init] success");
    for (AdTypes type : {AdTypes::Rewarded, AdTypes::Interstitial, AdTypes::Banner}) {
        // The map holds plain pointers and does not own them; the components sit on child objects
        // of this provider's object.
        if (IAnythinkAd* ad = mAdFactory->CreateAd(type, Owner())) mAdsDict[type] = ad;
    }
    for (AdTypes type : {AdTypes::Rewarded, AdTypes::Interstitial, AdTypes::Banner}) {
        if (IAnythinkAd* ad = Ad(type)) ad->Init();
    }
    // Set before ShowBanner is called, since that method only records the request while this is
    // false.
    mInited = true;
    if (mNeedShowBannerAfterInit) ShowBanner();
}

void AnythinkAdsProvider::OnStartFail(const std::string& message) {
    engine::Log::Info("[VellmoorAnythinkAd AnythinkAdProvider::Init] fail: {}", message);
}

bool AnythinkAdsProvider::AdIsReady(PlacementId, AdTypes needAdType) {
    IAnythinkAd* ad = mInited ? Ad(needAdType) : nullptr;
    return ad != nullptr && ad->AdIsReady();
}

void AnythinkAdsProvider::ShowAd(PlacementId, AdTypes needAdType, CompleteShowCallback completeShowCallback) {
    IAnythinkAd* ad = mInited ? Ad(needAdType) : nullptr;
    if (ad == nullptr) {
        // The callback is still called, with an empty message, so the caller does not wait for a
        // show that cannot begin.
        if (completeShowCallback) completeShowCallback(AdShowResTypes::NotReady, {});
        return;
    }
    ad->ShowAd(std::move(completeShowCallback));
}

void AnythinkAdsProvider::ShowBanner() {
    mNeedShowBannerAfterInit = true;
    if (IAnythinkAd* banner = mInited ? Ad(AdTypes::Banner) : nullptr) banner->ShowBanner();
}

void AnythinkAdsProvider::HideBanner() {
    mNeedShowBannerAfterInit = false;
    if (IAnythinkAd* banner = mInited ? Ad(AdTypes::Banner) : nullptr) banner->HideBanner();
}

}  // namespace vellmoor::ads
