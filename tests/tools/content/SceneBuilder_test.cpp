/*
 * Builds scenes from a small room and the shipped catalogue and checks the finished bundles. The
 * helpers parse both inputs, share one font and return the bundle's bytes together with the
 * builder's document. One test compares the bytes of builds with equal and different seeds;
 * another unpacks a bundle and holds its document, polygons and pictures against each other and
 * against SceneRules; the last damages the parsed inputs and expects the exact error text.
 */
#include "tools/content/SceneBuilder.h"

#include "tools/content/Archive.h"
#include "tools/content/Package.h"
#include "tools/content/Png.h"
#include "tools/content/SceneRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace vellmoor::content {
namespace {

// A small room that still pans at every aspect class, so that the build stays quick under the
// sanitizers.
const char* const ROOM = R"({
  "Name": "Cellar", "Width": 2400, "Height": 1280, "FloorLine": 420, "WallPattern": "bricks",
  "Lights": [ { "At": [1200, 1000], "Radius": 1200, "Strength": 0.4 } ],
  "Furniture": [ { "Kind": "shelf", "Rect": [40, 380, 640, 780], "Shelves": 3 },
                 { "Kind": "table", "Rect": [760, 120, 900, 300] },
                 { "Kind": "cabinet", "Rect": [1740, 380, 620, 360] },
                 { "Kind": "shelf", "Rect": [1740, 860, 620, 300], "Shelves": 1 } ],
  "Tags": ["kitchen"] })";

std::string catalogueText() {
    auto bytes = ReadFileBytes(std::string(VELLMOOR_SOURCE_DIR) + "/assets/scenes/catalogue.json");
    EXPECT_TRUE(bytes);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

struct Built {
    std::vector<std::uint8_t> Zip;
    SceneDocument Document;
};

// Loaded on first use and shared by all builds of the run; callers check Ready() before building.
EmojiFont& font() {
    static EmojiFont font;
    return font;
}

Built build(std::uint64_t seed) {
    std::string error;
    auto source = SceneSource::FromJson(ROOM, error);
    auto catalogue = Catalogue::FromJson(catalogueText(), error);
    EXPECT_TRUE(source && catalogue && font().Ready()) << error << font().Error();
    SceneBuilder builder(*source, *catalogue, font(), seed);
    auto zip = builder.Build(error);
    EXPECT_TRUE(zip) << error;
    // Document() is taken after Build, so it describes the run that made the bytes.
    return {zip.value_or(std::vector<std::uint8_t>{}), builder.Document()};
}

TEST(SceneBuilderTest, SameSeedSameBytesOtherSeedOtherScene) {
    // Each build parses its inputs and makes its builder anew; only the font is shared, so it must
    // not carry anything over from one build to the next.
    Built a = build(7), b = build(7), c = build(8);
    EXPECT_EQ(a.Zip, b.Zip);
    EXPECT_NE(a.Zip, c.Zip);
}

TEST(SceneBuilderTest, BundleHoldsEveryPoolWithTracedPolygonsAndItsPictures) {
    Built built = build(3);
    std::string error;
    auto entries = Archive::Read(built.Zip, error);
    ASSERT_TRUE(entries) << error;
    // PackageCopy::EditScene and the checker's tests take the first entry as the scene.
    ASSERT_EQ(entries->front().first, "scene.json");
    std::map<std::string, const std::vector<std::uint8_t>*> files;
    // The pointers refer into entries, which has to outlive the map.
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
        // insert reports false for a name already seen, so a name may occur once in the whole
        // scene, not once per pool.
        EXPECT_TRUE(names.insert(h.ItemName).second) << h.ItemName;
        // Stops here when the picture is missing; operator[] below would otherwise insert a null
        // pointer and it would be dereferenced.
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
        // X and Y are the picture's corner with the smallest coordinates, so adding its size gives
        // the opposite one.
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

    // What the checker holds a shipped scene to holds for what the builder makes.
    std::map<std::string, Image> decoded;
    // Decodes a picture on first request and keeps it. The pointers stay valid because std::map
    // does not move its elements. An absent entry gives null, one that cannot be decoded an empty
    // Image.
    auto problems = SceneRules::Check(doc, [&](const std::string& entry) -> const Image* {
        if (!decoded.count(entry) && files.count(entry)) decoded[entry] = DecodePng(*files[entry]).value_or(Image());
        return decoded.count(entry) ? &decoded[entry] : nullptr;
    });
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// A build that cannot finish says which scene and which step stopped it: an item whose picture
// the font cannot draw would otherwise vanish from its pool without a word.
TEST(SceneBuilderTest, AFailedBuildNamesTheSceneAndTheStep) {
    struct Case {
        const char* Name;
        std::function<void(SceneSource&, Catalogue&)> Break;
        const char* Expected;
    };
    // The ghost stands first in the catalogue and shares the room's kitchen tag; its empty picture
    // text leaves two spaces in the message. 2200 / 1280 is 1.72, below 1.8, whereas the room's
    // own 2400 gives 1.875.
    const Case cases[] = {
        {"an item with an empty picture",
         [](SceneSource&, Catalogue& c) { c.Items.insert(c.Items.begin(), CatalogueItem{"Ghost", "", {"kitchen"}}); },
         "Cellar: placing the hidden items: item \"Ghost\": its picture  is empty"},
        {"too few pictures for the pools", [](SceneSource&, Catalogue& c) { c.Items.resize(12); },
         "Cellar: placing the hidden items: the catalogue has too few pictures"},
        {"a room too narrow to pan", [](SceneSource& s, Catalogue&) { s.Width = 2200; },
         "Cellar: checking the rules: the scene is 2200 × 1280, less than 1.8 times as wide as tall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string error;
        auto source = SceneSource::FromJson(ROOM, error);
        auto catalogue = Catalogue::FromJson(catalogueText(), error);
        ASSERT_TRUE(source && catalogue && font().Ready()) << error;
        c.Break(*source, *catalogue);
        SceneBuilder builder(*source, *catalogue, font(), 3);
        EXPECT_FALSE(builder.Build(error));
        EXPECT_EQ(error, c.Expected);
    }
}

}  // namespace
}  // namespace vellmoor::content
