/*
 * Checks what DeviceTools derives from the device: plural forms aside, each test puts a TestDevice
 * with chosen screen or locale values into a World and compares the answers with worked-out ones.
 * The functions are static and take no world, so a World holding a device must be alive before
 * they are called. Table tests build a new World for each row, because the aspect class is kept
 * for the life of a world and would leak from one row into the next.
 */
#include "src/content/DeviceTools.h"

#include "engine/core/World.h"
#include "tests/src/support/TestDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vellmoor::content {
namespace {

// The world owns the device; the returned reference lets a test change its values later and is
// valid only while the world keeps that device. The default of 160 dpi makes one pixel equal one
// dp.
test::TestDevice& provideScreen(engine::World& world, int width, int height, float dpi = 160.0f) {
    auto device = std::make_unique<test::TestDevice>();
    device->ScreenValue = {width, height, dpi};
    // Taken before the move, which leaves the unique_ptr empty.
    auto& ref = *device;
    world.ProvideService<engine::IDevice>(std::move(device));
    return ref;
}

TEST(DeviceTools, PluralFormOfCounts) {
    // The numbers 5 to 20 take form 3 as they stand, while larger and negative ones go by the last
    // digit: 12 gives 3, but 112 and -12 give 2.
    const std::vector<std::pair<int, int>> cases = {{1, 1},  {2, 2},  {4, 2},  {5, 3},   {11, 3},  {14, 3},  {19, 3},
                                                    {21, 1}, {22, 2}, {25, 3}, {0, 3},   {101, 1}, {111, 1}, {112, 2},
                                                    {12, 3}, {20, 3}, {-1, 1}, {-12, 2}};
    for (auto [n, form] : cases) EXPECT_EQ(DeviceTools::GetDeclensionForAllDigit(n), form) << n;
}

TEST(DeviceTools, ScreenSplitByAspect) {
    struct Case {
        int Width, Height;
        GameSizeSettings Expected;
    };
    // For an ultra-wide screen the camera size is scene width / (2 * target), the rect width
    // target / aspect, the game width height * target, and the panel gets the rest. With 2400x1080
    // and 16:9 that is 562.5, 1.7778 / 2.2222 = 0.8, 1080 * 1.7778 = 1920 and 2400 - 1920 = 480.
    // Other screens use their own aspect: 1024x768 gives 2000 / 2.6667 = 750.
    const std::vector<Case> cases = {
        // 2.22: ultra-wide; the scene takes 16:9 of it and the items panel the rest.
        {2400, 1080, {2000.0f / (2.0f * 1.7777778f), 0.8f, 1920, 480, true}},
        // 1.78: the scene camera gets the full width; 562.5 rounds to the even 562.
        {1920, 1080, {562.0f, 1.0f, 1920, 0, false}},
        // 2.0 (18:9): target 1.65.
        {2160, 1080, {2000.0f / (2.0f * 1.65f), 1.65f / 2.0f, 1782, 378, true}},
        // exactly 1.94: ultra-wide, target 1.6.
        {1940, 1000, {2000.0f / 3.2f, 1.6f / 1.94f, 1600, 340, true}},
        // 2.14: target 1.8.
        {2140, 1000, {2000.0f / 3.6f, 1.8f / 2.14f, 1800, 340, true}},
        // 2.05: target 1.7.
        {2050, 1000, {2000.0f / 3.4f, 1.7f / 2.05f, 1700, 350, true}},
        {1024, 768, {750.0f, 1.0f, 1024, 0, false}},
    };
    for (const auto& c : cases) {
        engine::World world;
        provideScreen(world, c.Width, c.Height);
        const GameSizeSettings s = DeviceTools::GetGameSizeSettingsBySceneWidth(2000.0f);
        // The tolerance is tight enough to tell 562.5, kept on ultra-wide screens, from the
        // rounded 562 of plain 16:9.
        EXPECT_NEAR(s.CamOrthoSize, c.Expected.CamOrthoSize, 0.01f) << c.Width;
        EXPECT_NEAR(s.CamRectWidth, c.Expected.CamRectWidth, 1e-5f) << c.Width;
        EXPECT_EQ(s.GameScreenWidth, c.Expected.GameScreenWidth) << c.Width;
        EXPECT_EQ(s.ItemsPanelScreenWidth, c.Expected.ItemsPanelScreenWidth) << c.Width;
        EXPECT_EQ(s.IsCustomAspect, c.Expected.IsCustomAspect) << c.Width;
        EXPECT_EQ(DeviceTools::IsUltraWideScreen(), c.Expected.IsCustomAspect) << c.Width;
    }
}

TEST(DeviceTools, AspectClassIsTheNearestListedOneAndATieKeepsTheEarlier) {
    struct Case {
        int Width, Height;
        RatioTypes Expected;
    };
    // 2400x1080 is 2.22 and 19.5:9 is 2.17, so the nearest class need not be an exact match; even
    // 5.0 gets a class.
    const std::vector<Case> cases = {
        {1024, 768, RatioTypes::RATIO_4_X_3},
        {1920, 1080, RatioTypes::RATIO_16_X_9},
        {2400, 1080, RatioTypes::RATIO_19_5_X_9},
        {2000, 1000, RatioTypes::RATIO_18_X_9},
        {1080, 2160, RatioTypes::RATIO_18_X_9},  // portrait reads the same
        {310, 200, RatioTypes::RATIO_3_X_2},     // 1.55: halfway between 1.5 and 1.6
        {1975, 1000, RatioTypes::RATIO_19_5_X_10},  // 1.975: halfway between 1.95 and 2.0
        {5000, 1000, RatioTypes::RATIO_19_5_X_9},
    };
    for (const auto& c : cases) {
        engine::World world;
        provideScreen(world, c.Width, c.Height);
        EXPECT_EQ(DeviceTools::GetCurRatio(), c.Expected) << c.Width << "x" << c.Height;
    }
}

TEST(DeviceTools, AspectClassIsComputedOncePerWorld) {
    engine::World world;
    auto& device = provideScreen(world, 1920, 1080);
    EXPECT_EQ(DeviceTools::GetCurRatio(), RatioTypes::RATIO_16_X_9);
    device.ScreenValue = {1024, 768, 160.0f};
    EXPECT_EQ(DeviceTools::GetCurRatio(), RatioTypes::RATIO_16_X_9);
    // Unlike the class, the number is worked out from the current screen, as height over width:
    // 768 / 1024.
    EXPECT_DOUBLE_EQ(DeviceTools::GetCurRatioDouble(), 0.75);
}

TEST(DeviceTools, RatioAsANumberRoundsToTwoDecimals) {
    engine::World world;
    provideScreen(world, 1080, 2400);
    EXPECT_DOUBLE_EQ(DeviceTools::GetCurRatioDouble(), 2.22);
    provideScreen(world, 1000, 1125);  // 1.125: a tie goes to the even neighbour
    EXPECT_DOUBLE_EQ(DeviceTools::GetCurRatioDouble(), 1.12);
}

TEST(DeviceTools, BannerSizeFollowsTheDensityClassOfTheScreenHeight) {
    struct Case {
        int Width, Height;
        float Dpi;
        BannerSize Expected;
    };
    // The height in dp picks 32 up to 400, 50 up to 720 and 90 above; the width keeps the 320:50
    // shape, so 90 * 6.4 = 576. At 480 dpi, 32 dp become 96 pixels and 614.4 rounds to 614. When
    // the screen is narrower, only the width is cut.
    const std::vector<Case> cases = {
        {1280, 720, 160.0f, {320, 50}},     // 720 dp: 50
        {1280, 721, 160.0f, {576, 90}},     // above 720 dp: 90
        {800, 400, 160.0f, {205, 32}},      // 400 dp: 32 (204.8 rounds to 205)
        {2400, 1080, 480.0f, {614, 96}},    // 360 dp at three pixels a dp: 32 dp
        {300, 1440, 160.0f, {300, 90}},     // narrower than the banner: the screen width
    };
    for (const auto& c : cases) {
        engine::World world;
        provideScreen(world, c.Width, c.Height, c.Dpi);
        EXPECT_EQ(DeviceTools::GetBannerSizeDependencyOnDeviceDPI(320, 50), c.Expected) << c.Width << "x" << c.Height;
    }
}

TEST(DeviceTools, DeviceLocaleAndItsFailure) {
    engine::World world;
    auto& device = provideScreen(world, 1920, 1080);
    device.LocaleValue = {"pt", "BR", ""};
    const DeviceLanguageData data = DeviceTools::GetAndroidDeviceLanguageData();
    EXPECT_EQ(data.LangCode, "pt");
    EXPECT_EQ(data.RegionCode, "BR");
    // The same world now gets an empty code, so the locale is read anew on each call and a failure
    // does not reach the caller.
    device.LocaleFails = true;
    EXPECT_EQ(DeviceTools::GetAndroidDeviceLanguageData().LangCode, "");
}

}  // namespace
}  // namespace vellmoor::content
