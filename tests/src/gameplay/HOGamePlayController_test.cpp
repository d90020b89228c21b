#include "src/gameplay/HOGamePlayController.h"

#include "engine/render/Camera.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/UIManager.h"
#include "tests/src/support/GameplayWorld.h"
#include "tests/src/support/LogCapture.h"

#include <gtest/gtest.h>

namespace vellmoor::game {
namespace {

using test::GameplayWorld;

class LevelPlayTest : public ::testing::Test {
protected:
    void SetUp() override { mWorld.WriteShipped("testroom", test::SceneBundle(test::DefaultScene())); }

    std::vector<std::string> searchNames() {
        std::vector<std::string> out;
        for (auto* item : mWorld.Scene().ActiveItemsInSearch()) out.push_back(item->ItemName());
        return out;
    }

    GameplayWorld mWorld;
};

TEST_F(LevelPlayTest, FindingEveryItemWinsWithComboPoints) {
    GlobalGameData::SetLevel(1);
    ASSERT_TRUE(mWorld.StartLevel());
    EXPECT_EQ(mWorld.Scene().ActiveItemsInSearch().size(), 5u);
    EXPECT_TRUE(HOGameSceneManager::CanInput());
    EXPECT_EQ(GlobalGameData::Timer(), 60);
    const auto names = searchNames();
    for (const auto& name : names) mWorld.TapItem(name);
    mWorld.Settle();
    ASSERT_EQ(mWorld.FinishResults(), std::vector<int>{static_cast<int>(FinishResults::Success)});
    // Quick finds: x1 .. x5.
    EXPECT_EQ(GlobalGameData::StarsScore(), 5 + 10 + 15 + 20 + 25);
    EXPECT_TRUE(mWorld.Scene().ActiveItemsInSearch().empty());
    EXPECT_FALSE(HOGameSceneManager::CanInput());
}

}  // namespace
}  // namespace vellmoor::game
