/*
 * Checks that the view of simulated ads follows the network's state and sends button presses back
 * to it. The network is provided to the world as its IAdNetwork service and the view is a
 * component in that world; the test changes the network, steps the world and then reads the view.
 */
#include "sdk/ads/SimulatedAdView.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>

namespace vellmoor::sdk {
namespace {

TEST(SimulatedAdView, MirrorsTheAdvertAndTheBannerAndForwardsThePresses) {
    engine::World world;
    auto owned = std::make_unique<SimulatedAdNetwork>(world);
    // Taken before ownership moves to the world. Moving the pointer does not move the network
    // itself.
    SimulatedAdNetwork& network = *owned;
    world.ProvideService<IAdNetwork>(std::move(owned));
    auto& view = world.CreateObject("SimulatedAdView").AddComponent<SimulatedAdView>();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Step(0.1f);
    };

    network.Start("a0123456789abc", "0123456789abcdef0123456789abcdef", nullptr);
    network.SetDefaultViewerAction(ViewerAction::Interactive);
    network.Behaviour(AdFormat::Rewarded).PlaySeconds = 3.0;
    network.Load(AdFormat::Rewarded, "p");
    network.LoadBanner("b", {320, 50, 320, BannerOrientation::Portrait});
    network.ShowBanner("b", BannerPosition::Bottom);
    frames(8);
    EXPECT_FALSE(view.AdvertShown());
    ASSERT_TRUE(view.BannerShown());
    EXPECT_EQ(world.Find("SimulatedBanner")->GetComponent<engine::RectTransform>()->SizeDelta(),
              engine::Vec2(320.0f, 50.0f));

    network.Show(AdFormat::Rewarded, "p");
    frames(2);
    ASSERT_TRUE(view.AdvertShown());
    // Two frames into a three-second play 2.8 s are left, which the label shows as 3.
    EXPECT_EQ(view.Countdown()->GetText(), "Advert · 3");
    view.AdvertButton()->OnClickEvent.Invoke();
    EXPECT_TRUE(network.CurrentShow()->Clicked);
    view.CloseButton()->OnClickEvent.Invoke();
    // The view catches up with the closed show on the next step.
    frames(1);
    EXPECT_FALSE(view.AdvertShown());
}

}  // namespace
}  // namespace vellmoor::sdk
