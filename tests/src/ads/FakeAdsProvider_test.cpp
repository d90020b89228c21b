/*
 * Tests FakeAdsProvider, which stands in for a network by opening a panel with buttons under the
 * object named "FakeAdsContainer". The button pressed decides the result passed to the callback,
 * and a show without that container is answered immediately.
 */
#include "src/ads/FakeAdsProvider.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/ads/FakeAdView.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellmoor::ads {
namespace {

TEST(FakeAdsProvider, APanelOverTheContainerAnswersOnceAndHides) {
    engine::World world;
    world.CreateObject("FakeAdsContainer").AddComponent<engine::RectTransform>();
    auto& provider = world.CreateObject("AdsProvider").AddComponent<FakeAdsProvider>();
    EXPECT_TRUE(provider.AdIsReady(PlacementId::hint, AdTypes::Rewarded));
    EXPECT_EQ(provider.GetErrorCode(AdTypes::Rewarded), "");

    // Both shows use the same provider, so the second also proves that a panel can be opened again
    // after one was answered and hidden.
    for (const auto& [button, expected] : std::vector<std::pair<const char*, AdShowResTypes>>{
             {"completeBtn", AdShowResTypes::Watched}, {"cancelBtn", AdShowResTypes::Canceled}}) {
        std::vector<AdShowResTypes> results;
        provider.ShowAd(PlacementId::hint, AdTypes::Rewarded,
                        [&](AdShowResTypes r, const std::string&) { results.push_back(r); });
        world.Step(0.1f);
        engine::GameObject* panel = world.Find("FakeAdPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Parent()->Name(), "FakeAdsContainer");
        auto* rect = panel->GetComponent<engine::RectTransform>();
        // Anchors from (0,0) to (1,1) stretch the panel over its whole parent.
        EXPECT_EQ(rect->AnchorMin(), engine::Vec2(0.0f, 0.0f));
        EXPECT_EQ(rect->AnchorMax(), engine::Vec2(1.0f, 1.0f));
        auto* btn = panel->Child(button)->GetComponent<engine::Button>();
        // The second click must do nothing: results may hold one entry, or the caller would be
        // answered twice.
        btn->OnClickEvent.Invoke();
        btn->OnClickEvent.Invoke();
        EXPECT_EQ(results, std::vector<AdShowResTypes>{expected}) << button;
        EXPECT_FALSE(panel->ActiveSelf());
    }
}

TEST(FakeAdsProvider, WithoutAContainerTheShowAnswersAtOnce) {
    engine::World world;
    auto& provider = world.CreateObject("AdsProvider").AddComponent<FakeAdsProvider>();
    std::vector<AdShowResTypes> results;
    provider.ShowAd(PlacementId::hint, AdTypes::Rewarded,
                    [&](AdShowResTypes r, const std::string&) { results.push_back(r); });
    // No frame has been stepped, so the answer came from inside ShowAd.
    EXPECT_EQ(results, std::vector<AdShowResTypes>{AdShowResTypes::NotReady});
}

}  // namespace
}  // namespace vellmoor::ads
