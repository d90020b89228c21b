/*
 * Loads two label components into a small world and reads back the Text on the same object. One
 * fills it once from a key; the other rewrites it when the level changes, through a subscription
 * to a GlobalGameData event. The fixture supplies the device and the fixture texts first, because
 * the labels get their wording from them.
 */
#include "src/content/LevelText.h"
#include "src/content/LocaHelper.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/TestDevice.h"
#include "tests/src/support/TestResources.h"

#include <gtest/gtest.h>

#include <memory>

namespace vellmoor::content {
namespace {

class LocalizedLabelsTest : public ::testing::Test {
protected:
    LocalizedLabelsTest() {
        world.ProvideService<engine::IDevice>(std::make_unique<test::TestDevice>());
        world.ProvideService<engine::IResources>(std::make_unique<test::TestResources>(test::ContentFixtures()));
    }
    engine::World world;
};

TEST_F(LocalizedLabelsTest, LocaHelperFillsItsLabelOnceWhenCreated) {
    engine::GameObject& object = world.CreateObject("label");
    auto& text = object.AddComponent<engine::Text>();
    {
        // needKey is assigned after AddComponent returns, so the batch has to span both for the
        // key to be there when the label is filled.
        engine::ConstructionBatch batch(world);
        object.AddComponent<LocaHelper>().needKey = "key_hello";
    }
    EXPECT_EQ(text.GetText(), "Hello");

    engine::GameObject& empty = world.CreateObject("untouched");
    auto& kept = empty.AddComponent<engine::Text>();
    kept.SetText("as designed");
    // With no key set, the designer's own text must stay.
    empty.AddComponent<LocaHelper>();
    EXPECT_EQ(kept.GetText(), "as designed");
}

TEST_F(LocalizedLabelsTest, LevelTextFollowsTheLevelUntilDestroyed) {
    state::GlobalGameData::SetLevel(4);
    engine::GameObject& object = world.CreateObject("level");
    auto& text = object.AddComponent<engine::Text>();
    object.AddComponent<LevelText>();
    EXPECT_EQ(text.GetText(), "Level 4");
    state::GlobalGameData::SetLevel(5);
    EXPECT_EQ(text.GetText(), "Level 5");
    // Destroying the object must also drop its subscription, hence the count of 0 below.
    world.DestroyImmediate(object);
    state::GlobalGameData::SetLevel(6);
    EXPECT_EQ(state::GlobalGameData::OnLevelChangedEvent().Count(), 0u);
}

}  // namespace
}  // namespace vellmoor::content
