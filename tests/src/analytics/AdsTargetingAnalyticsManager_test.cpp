/*
 * Tests the static queue in front of the attribution providers: milestones logged at any time are
 * held until the manager has started, then handed to every provider in the order they were logged.
 * RecordingProvider writes its calls to a list that the tests compare.
 */
#include "src/analytics/AdsTargetingAnalyticsManager.h"

#include "tests/src/support/RecordingProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellmoor::analytics {
namespace {

using M = AdsTargetingAnalyticsManager;

TEST(AdsTargetingAnalyticsManager, MilestonesQueuedBeforeStartUpAreDeliveredInOrderToEveryProvider) {
    engine::World world;
    M::LOG_EVENT_DAY1_SESSION();
    M::LOG_EVENT_ADS_VIEW(3);
    EXPECT_EQ(M::QueuedCount(), 2u);

    std::vector<std::string> first, second;
    // Registered before the manager is installed, so that its start creates this provider as well,
    // on a child object of the same name.
    M::AddProviderType("Second", [&second](engine::GameObject& child) -> IAttributionProvider& {
        return child.AddComponent<test::RecordingProvider>(second);
    });
    auto& manager = test::RecordingProvider::Install(world, first);
    M::LOG_EVENT_LEVEL_COMPLETED_7();
    // Installing is not enough: providers are initialised and the queue is emptied during the
    // first step. Init has to precede the milestones.
    EXPECT_FALSE(manager.Inited());
    world.Step(0.016f);

    EXPECT_TRUE(manager.Inited());
    EXPECT_EQ(M::QueuedCount(), 0u);
    const std::vector<std::string> expected{"Init", "DAY1_SESSION", "ADS_VIEW:3", "LEVEL_COMPLETED_7"};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    ASSERT_EQ(manager.Providers().size(), 2u);
    EXPECT_NE(manager.Owner().Child("Second"), nullptr);

    M::LOG_EVENT_ADS_VIEWS_COUNT_5();
    world.Step(0.016f);
    EXPECT_EQ(first.back(), "ADS_VIEWS_COUNT_5");
}

TEST(AdsTargetingAnalyticsManager, SecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    engine::World world;
    std::vector<std::string> log;
    world.RegisterScene("next", [](engine::World&) {});
    auto& manager = test::RecordingProvider::Install(world, log);
    world.CreateObject("Again").AddComponent<M>();
    world.Step(0.016f);
    EXPECT_EQ(world.Find("Again"), nullptr);
    // The manager's object outlives the scene change and is not initialised again, so the log
    // holds a single Init.
    world.LoadScene("next");
    world.Step(0.016f);
    EXPECT_EQ(M::Instance(), &manager);
    M::LOG_EVENT_TUTORIAL_END();
    world.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"Init", "TUTORIAL_END"}));
}

}  // namespace
}  // namespace vellmoor::analytics
