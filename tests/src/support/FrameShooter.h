// Draws the current frame of a World with the software renderer, for screenshot tests. With
// VELLMOOR_SHOTS_DIR set, each frame is also written there as NAME.png, to look at.
#pragma once

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/World.h"
#include "engine/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vellmoor::test {

class FrameShooter final {
public:
    engine::SdlOffscreen& Draw(engine::World& world, const std::string& shotName) {
        const engine::DrawList& list = mBuilder.Build(world);
        if (!mScreen) mScreen = std::make_unique<engine::SdlOffscreen>(list.ScreenWidth, list.ScreenHeight);
        mScreen->Draw(list);
        if (const char* dir = std::getenv("VELLMOOR_SHOTS_DIR")) {
            std::string error;
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(mScreen->SavePng(std::filesystem::path(dir) / (shotName + ".png"), error)) << error;
        }
        return *mScreen;
    }

private:
    engine::DrawListBuilder mBuilder;
    std::unique_ptr<engine::SdlOffscreen> mScreen;
};

}  // namespace vellmoor::test
