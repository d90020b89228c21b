/*
 * Checks how UI pictures are looked up by short name and cached. A name such as "coin" is resolved
 * through the world's resource service to a PNG under ui/, and later requests get the same object.
 * A name with no file gives null.
 */
#include "src/ui/UiPictures.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "tests/src/support/FixtureResources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vellmoor::ui {
namespace {

TEST(UiPicturesTest, PicturesComeFromThePackageOnceAndAMissingOneIsLoggedOnce) {
    engine::World world;
    // The service has to be in place before the first Get, because the pictures are read through
    // it. The root is the source tree's own assets folder, so the test depends on the real coin
    // picture.
    world.ProvideService<engine::IResources>(
        std::make_unique<test::FixtureResources>(std::string(VELLMOOR_SOURCE_DIR) + "/assets"));
    engine::test::LogCapture log;
    const auto coin = UiPictures::Get("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Size(), (engine::Vec2{128.0f, 128.0f})) << "the size from the PNG header";
    EXPECT_EQ(coin->GetTexture()->Source(), engine::Texture::SourceKind::PackageFile) << "pixels left to the backend";
    // Compares the pointers, not the contents: a second load of the same file would fail here.
    EXPECT_EQ(UiPictures::Get("coin"), coin) << "one shared copy";
    EXPECT_EQ(UiPictures::Get("nosuch"), nullptr);
    EXPECT_EQ(UiPictures::Get("nosuch"), nullptr);
    // Two failed requests but one log line, so a miss is remembered as well and a name asked for
    // repeatedly does not flood the log.
    EXPECT_EQ(log.CountStartingWith("[Texture] missing package file 'ui/nosuch.png'"), 1);
}

// A world with no resource service is a valid state: the lookup gives null for a picture that does
// exist in the assets.
TEST(UiPicturesTest, WithoutAPackageThereAreNoPictures) {
    engine::World world;
    EXPECT_EQ(UiPictures::Get("coin"), nullptr);
}

}  // namespace
}  // namespace vellmoor::ui
