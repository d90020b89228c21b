// An ads provider the test drives: readiness per kind, and a show that ends when the test says.
#pragma once

#include "engine/core/Component.h"
#include "src/ads/IAdsProvider.h"

#include <map>
#include <string>
#include <utility>

namespace vellmoor::test {

// Stands in for an ad network under a test's control. ShowAd only counts the call and keeps its
// callback; the show ends when the test calls Finish, which needs a ShowAd before it.
class ScriptedAdsProvider final : public engine::Component, public ads::IAdsProvider {
public:
    std::map<ads::AdTypes, bool> Ready{
        {ads::AdTypes::Rewarded, true}, {ads::AdTypes::Interstitial, true}, {ads::AdTypes::Banner, true}};
    std::string Error = "4001";
    CompleteShowCallback Pending;
    int Shows = 0;
    int BannerShows = 0;

    std::string GetErrorCode(ads::AdTypes) override { return Error; }
    void Init() override {}
    bool AdIsReady(ads::PlacementId, ads::AdTypes kind) override { return Ready[kind]; }
    void ShowAd(ads::PlacementId, ads::AdTypes, CompleteShowCallback cb) override {
        ++Shows;
        Pending = std::move(cb);
    }
    void ShowBanner() override { ++BannerShows; }
    void HideBanner() override {}
    // Pending is emptied before the callback runs, so a callback that starts another show keeps
    // the new one.
    void Finish(ads::AdShowResTypes result) { std::exchange(Pending, nullptr)(result, {}); }
};

}  // namespace vellmoor::test
