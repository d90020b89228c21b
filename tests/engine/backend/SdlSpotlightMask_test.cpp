#include "engine/backend/sdl/SdlSpotlightMask.h"

#include "engine/render/Material.h"
#include "tests/engine/backend/SoftwareSurface.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

std::shared_ptr<Material> spotlight(float x, float y) {
    auto spot = Material::Create("spot", Material::Shading::Spotlight);
    spot->SetVector("_Position", Vec4(x, y));
    spot->SetFloat("_Radius", 7.0f);  // half of the half-width
    spot->SetFloat("_Aspect", 1.0f);
    spot->SetFloat("_SmoothStep", 0.2f);
    return spot;
}

// A hole in the upper right quarter of a 40 × 40 texel mask, rows from the top: clear within,
// covered far from it, soft in between, and round.
TEST(SdlSpotlightMask, IsClearInTheHoleCoveredAwayFromItAndRound) {
    const auto spot = spotlight(0.5f, 0.5f);
    constexpr int SIZE = 40;
    const auto alpha = SdlSpotlightMask::Coverage(*spot, SIZE, SIZE);
    ASSERT_EQ(alpha.size(), std::size_t(SIZE) * SIZE);
    const auto at = [&](int x, int y) { return alpha[std::size_t(y) * SIZE + x]; };
    EXPECT_EQ(at(30, 10), 0) << "the hole's centre (x 0.5, y 0.5 up)";
    EXPECT_EQ(at(10, 30), 255) << "the opposite corner";
    EXPECT_EQ(at(30, 30), 255) << "below the hole: y runs up in the material";
    bool soft = false;
    for (int x = 30; x < SIZE; ++x) soft = soft || (at(x, 10) > 0 && at(x, 10) < 255);
    EXPECT_TRUE(soft) << "a soft edge";
    // Texel centres lie half a texel off the hole's centre, so (30 + d, 10) is as far from it as
    // (29, 9 - d) and (29 - d, 10).
    for (int d = 0; d < 10; ++d) {
        EXPECT_NEAR(at(30 + d, 10), at(29, 9 - d), 1) << "as far right as up, " << d;
        EXPECT_NEAR(at(29 - d, 10), at(30 + d, 10), 1) << "as far left as right, " << d;
    }
}

TEST(SdlSpotlightMask, IsKeptForTheSameMaterialAndQuarterSize) {
    testing::SoftwareSurface surface;
    SdlSpotlightMask mask(surface.Renderer());
    const auto spot = spotlight(0.0f, 0.0f);
    SDL_Texture* first = mask.For(*spot, 400, 200);
    ASSERT_NE(first, nullptr);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(first, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(mask.For(*spot, 398, 197), first) << "the same size at a quarter of the resolution";
    SDL_QueryTexture(mask.For(*spot, 401, 200), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 101) << "a size rounded up";
}

}  // namespace
}  // namespace engine
