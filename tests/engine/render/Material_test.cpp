/*
 * These tests pin down how a material is looked up by name, how its parameters are stored and how
 * the spotlight shape is computed. Lookup goes through the current World, so the first test
 * creates two Worlds in turn, while the other tests build materials directly and need none.
 * Coverage is 0 where the spotlight leaves the picture visible and 1 where it covers it.
 */
#include "engine/render/Material.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Material, BuiltInsAreFoundByNameAndFreshInEveryWorld) {
    std::shared_ptr<Material> first;
    {
        World world;
        first = Material::Find(Material::SPOTLIGHT);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetShading(), Material::Shading::Spotlight);
        EXPECT_EQ(Material::Find(Material::DEFAULT_SPRITE), Material::Default());
        EXPECT_EQ(Material::Find(Material::SILHOUETTE)->GetShading(), Material::Shading::Silhouette);
        EXPECT_EQ(Material::Find("Materials/Nothing"), nullptr);
        // The edit must vanish with this World: were built-ins shared between Worlds, the lookup
        // below would read 20 instead of the initial 3.5.
        first->SetFloat("_Radius", 20.0f);
    }
    World world;
    EXPECT_FLOAT_EQ(Material::Find(Material::SPOTLIGHT)->GetFloat("_Radius"), 3.5f);
}

TEST(Material, ParametersBumpTheRevisionOnlyWhenTheyChange) {
    Material m("custom", Material::Shading::Sprite);
    EXPECT_FALSE(m.HasFloat("_Glow"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow", -1.0f), -1.0f);
    m.SetFloat("_Glow", 0.5f);
    m.SetFloat("_Glow", 0.5f);
    m.SetVector("_Tint", {1, 0, 0, 1});
    // The first SetFloat and the SetVector count one each; the repeated 0.5 stores nothing new and
    // leaves the revision alone.
    EXPECT_EQ(m.Revision(), 2u);
    EXPECT_EQ(m.GetVector("_Tint"), (Vec4{1, 0, 0, 1}));
    auto copy = m.Clone();
    copy->SetFloat("_Glow", 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.5f);
}

TEST(Material, SpotlightCutsASoftRoundHole) {
    Material spot("spot", Material::Shading::Spotlight);
    spot.SetVector("_Position", {0.5f, -0.2f, 0, 0});
    spot.SetFloat("_Aspect", 0.5f);  // twice as wide as high
    spot.SetFloat("_Radius", 3.5f);  // 0.25 half-widths
    spot.SetFloat("_SmoothStep", 0.2f);
    EXPECT_FLOAT_EQ(spot.SpotlightCoverage({0.5f, -0.2f}), 0.0f);
    EXPECT_FLOAT_EQ(spot.SpotlightCoverage({0.5f + 0.19f, -0.2f}), 0.0f);  // inside the solid part
    EXPECT_FLOAT_EQ(spot.SpotlightCoverage({0.5f + 0.26f, -0.2f}), 1.0f);
    // 0.225 lies between the solid part and the rim at 0.25, so only a value strictly between 0
    // and 1 proves the edge is soft.
    const float edge = spot.SpotlightCoverage({0.5f + 0.225f, -0.2f});
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
    // Round on screen: 0.2 half-heights up is 0.1 half-widths, inside; 0.6 up is 0.3, outside.
    EXPECT_FLOAT_EQ(spot.SpotlightCoverage({0.5f, 0.0f}), 0.0f);
    EXPECT_FLOAT_EQ(spot.SpotlightCoverage({0.5f, 0.4f}), 1.0f);
    // 20 uncovers a whole 4:3 screen, corners included.
    spot.SetVector("_Position", {});
    spot.SetFloat("_Aspect", 0.75f);
    spot.SetFloat("_Radius", 20.0f);
    spot.SetFloat("_SmoothStep", 0.1f);
    // With aspect 0.75 a corner is sqrt(1 + 0.75 * 0.75) = 1.25 half-widths from the centre, while
    // radius 20, at the scale of 3.5 to 0.25, reaches about 1.43.
    EXPECT_FLOAT_EQ(spot.SpotlightCoverage({1.0f, 1.0f}), 0.0f);
}

}  // namespace
}  // namespace engine
