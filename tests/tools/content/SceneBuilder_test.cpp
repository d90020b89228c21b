#include "tools/content/SceneBuilder.h"

#include "tools/content/Archive.h"
#include "tools/content/Package.h"
#include "tools/content/Png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace vellmoor::content {
namespace {

// A small room, so that the build stays quick under the sanitizers.
const char* const ROOM = R"({
  "Name": "Cellar", "Width": 1280, "Height": 960, "FloorLine": 330, "WallPattern": "bricks",
  "Lights": [ { "At": [640, 800], "Radius": 700, "Strength": 0.4 } ],
  "Furniture": [ { "Kind": "shelf", "Rect": [40, 300, 400, 600], "Shelves": 3 },
                 { "Kind": "table", "Rect": [560, 80, 500, 300] },
                 { "Kind": "cabinet", "Rect": [900, 300, 340, 320] } ],
  "Tags": ["kitchen"] })";

struct Built {
    std::vector<std::uint8_t> Zip;
    SceneDocument Document;
};

Built build(std::uint64_t seed) {
    static EmojiFont font;
    std::string error;
    auto source = SceneSource::FromJson(ROOM, error);
    auto catText = ReadFileBytes(std::string(VELLMOOR_SOURCE_DIR) + "/assets/scenes/catalogue.json");
    EXPECT_TRUE(catText);
    auto catalogue = Catalogue::FromJson(std::string(catText->begin(), catText->end()), error);
    EXPECT_TRUE(source && catalogue && font.Ready()) << error << font.Error();
    SceneBuilder builder(*source, *catalogue, font, seed);
    auto zip = builder.Build(error);
    EXPECT_TRUE(zip) << error;
    return {zip.value_or(std::vector<std::uint8_t>{}), builder.Document()};
}

TEST(SceneBuilderTest, SameSeedSameBytesOtherSeedOtherScene) {
    Built a = build(7), b = build(7), c = build(8);
    EXPECT_EQ(a.Zip, b.Zip);
    EXPECT_NE(a.Zip, c.Zip);
}

TEST(SceneBuilderTest, BundleHoldsEveryPoolWithTracedPolygonsAndItsPictures) {
    Built built = build(3);
    std::string error;
    auto entries = Archive::Read(built.Zip, error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->front().first, "scene.json");
    std::map<std::string, const std::vector<std::uint8_t>*> files;
    for (const auto& [name, data] : *entries) files[name] = &data;

    const SceneDocument& doc = built.Document;
    auto reread = SceneDocument::FromJson(std::string(entries->front().second.begin(), entries->front().second.end()), error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(reread->ToJson(), doc.ToJson());
    for (const PoolSpec& pool : SceneBuilder::Pools()) {
        EXPECT_EQ(static_cast<int>(doc.Pool(pool.Silhouette, pool.Diff, pool.Layout).size()), pool.Count);
    }
    EXPECT_GE(doc.PassiveItems.size(), 40u);
    std::set<std::string> patches, names;
    for (const SceneSprite& p : doc.PatchItems) patches.insert(p.Name);
    int covered = 0;
    for (const SceneHiddenItem& h : doc.HiddenItems) {
        EXPECT_TRUE(names.insert(h.ItemName).second) << h.ItemName;
        ASSERT_TRUE(files.count(h.Object.Sprite)) << h.Object.Sprite;
        auto picture = DecodePng(*files[h.Object.Sprite]);
        ASSERT_TRUE(picture);
        // Traced, not a box: more corners than four, all within the picture, in the scene.
        EXPECT_GT(h.Polygon.size(), 4u) << h.Object.Name;
        for (const Point& p : h.Polygon) {
            EXPECT_GE(p.X, 0);
            EXPECT_LE(p.X, picture->Width());
            EXPECT_GE(p.Y, 0);
            EXPECT_LE(p.Y, picture->Height());
        }
        EXPECT_GE(h.Object.X, 0);
        EXPECT_LE(h.Object.X + picture->Width(), doc.SceneWidth);
        EXPECT_GE(h.Object.Y, 0);
        EXPECT_LE(h.Object.Y + picture->Height(), doc.SceneHeight);
        if (!h.Companion.empty()) {
            ++covered;
            EXPECT_TRUE(patches.count(h.Companion)) << h.Companion;
        }
    }
    EXPECT_GT(covered, 0);
    for (const SceneSprite& p : doc.PatchItems) EXPECT_TRUE(files.count(p.Sprite));
}

}  // namespace
}  // namespace vellmoor::content
