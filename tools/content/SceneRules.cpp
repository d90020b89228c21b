/*
 * Measures a scene's layout against the limits in SceneRules and returns a line of text for each
 * breach. Check first tests the scene's size and shape, then compares decoys with the hidden
 * items' pictures, then samples points inside every hidden item's polygon to see how much lies
 * under the interface or behind sprites drawn above it. Those per-item figures are also summed by
 * pool, and the sums feed the closing comparisons between pools and difficulties.
 */
#include "tools/content/SceneRules.h"

#include "engine/text/AsciiCase.h"
#include "tools/content/InterfaceBands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace vellmoor::content {

namespace {

// Points about this many scene units apart sample an item's shape.
constexpr float SAMPLE_STEP = 3.0f;

// The longer side of the bounding box, so a shape 30 wide and 80 tall gives 80. The empty case
// returns early because minmax_element would yield end iterators, which must not be dereferenced.
float longSide(const std::vector<Point>& polygon) {
    if (polygon.empty()) return 0.0f;
    auto [minX, maxX] = std::minmax_element(polygon.begin(), polygon.end(), [](Point a, Point b) { return a.X < b.X; });
    auto [minY, maxY] = std::minmax_element(polygon.begin(), polygon.end(), [](Point a, Point b) { return a.Y < b.Y; });
    return std::max(maxX->X - minX->X, maxY->Y - minY->Y);
}

// The pool part of an object name: "_item01_diff2_layout_1" or "_silhouette_1_1".
std::string poolOf(const std::string& objectName) {
    // Cuts from the marker to the end, so what stands before it does not split a pool. Names with
    // neither marker share the pool "", which is tallied like the others.
    std::string name = engine::ToLowerAscii(objectName);
    for (const char* marker : {"_item01_", "_silhouette_"}) {
        if (auto at = name.find(marker); at != std::string::npos) return name.substr(at);
    }
    return "";
}

}  // namespace

std::vector<Point> SceneRules::Placed(const std::vector<Point>& polygon, float x, float y) {
    std::vector<Point> out;
    for (const Point& p : polygon) out.push_back({p.X + x, p.Y + y});
    return out;
}

// A point counts once however many covers lie over it, hence the break. Every Cover needs a
// non-null Picture.
float SceneRules::HiddenShare(const std::vector<Point>& points, const std::vector<Cover>& covers) {
    if (points.empty()) return 0.0f;
    int hidden = 0;
    for (const Point& p : points) {
        for (const Cover& c : covers) {
            const int col = static_cast<int>(std::floor(p.X - c.X));
            // Picture rows run downwards. For a cover at (100, 50) with a picture 40 tall, the
            // point (110.5, 55.2) falls on column 10 and row 40 - 1 - 5 = 34.
            const int row = c.Picture->Height() - 1 - static_cast<int>(std::floor(p.Y - c.Y));
            if (col < 0 || row < 0 || col >= c.Picture->Width() || row >= c.Picture->Height()) continue;
            if (c.Picture->At(col, row).A > OPAQUE) {
                ++hidden;
                break;
            }
        }
    }
    return static_cast<float>(hidden) / static_cast<float>(points.size());
}

std::vector<std::string> SceneRules::Check(const SceneDocument& doc, const PictureLookup& picture) {
    std::vector<std::string> out;
    const float w = static_cast<float>(doc.SceneWidth), h = static_cast<float>(doc.SceneHeight);
    if (doc.SceneWidth > MAX_SIDE || doc.SceneHeight > MAX_SIDE) {
        out.push_back(fmt::format("the scene is {} × {}, more than {} pixels a side", doc.SceneWidth, doc.SceneHeight, MAX_SIDE));
    }
    // 1920 × 1080 fails here, as 1.8 × 1080 is 1944. Returning also keeps a height of zero away
    // from the division by unitsPerPixel below.
    if (h <= 0 || w < MIN_ASPECT * h) {
        out.push_back(fmt::format("the scene is {} × {}, less than {} times as wide as tall", doc.SceneWidth, doc.SceneHeight,
                                  MIN_ASPECT));
        return out;  // the interface rules assume a scene that pans
    }

    std::vector<InterfaceBands> bands;
    for (const AspectClass& aspect : InterfaceBands::Classes()) bands.emplace_back(aspect, doc.SceneWidth, doc.SceneHeight);

    std::set<std::string> targets;
    for (const SceneHiddenItem& item : doc.HiddenItems) {
        // Empty pictures mean unknown and stay out of the set; otherwise every decoy without a
        // picture would match.
        if (!item.Object.Picture.empty()) targets.insert(item.Object.Picture);
    }
    for (const auto* list : {&doc.PassiveItems, &doc.PatchItems}) {
        for (const SceneSprite& s : *list) {
            if (targets.count(s.Picture)) out.push_back(s.Name + ": a decoy with the picture of a hidden item (" + s.Picture + ")");
        }
    }

    // Everything drawn above an item hides what it lies over.
    std::vector<const SceneSprite*> drawn;
    // Hidden items are candidates too, since one of them can lie over another.
    for (const SceneHiddenItem& item : doc.HiddenItems) drawn.push_back(&item.Object);
    for (const auto* list : {&doc.PassiveItems, &doc.PatchItems}) {
        for (const SceneSprite& s : *list) drawn.push_back(&s);
    }
    // Holds sums and not averages, so that pools of one difficulty can be added together and each
    // item weighs the same.
    struct PoolTally {
        int Items = 0, PartlyHidden = 0;
        int Diff = 0;
        float Side = 0, Hidden = 0;
    };
    std::map<std::string, PoolTally> pools;
    const float unitsPerPixel = UnitsPerPixel(doc.SceneHeight);
    for (const SceneHiddenItem& item : doc.HiddenItems) {
        const std::string& name = item.Object.Name;
        const auto shape = Placed(item.Polygon, static_cast<float>(item.Object.X), static_cast<float>(item.Object.Y));
        const auto points = PointsInside(shape, SAMPLE_STEP);
        for (const InterfaceBands& b : bands) {
            const float under = b.WorstCoverage(points);
            if (under > MAX_UNDER_INTERFACE) {
                out.push_back(fmt::format("{}: {:.0f} % of it lies under the interface at {}", name, under * 100.0f,
                                          b.Aspect().Name));
            }
        }
        // In a scene 2160 units tall a pixel is 2 units, so an item 100 units long measures 50
        // pixels, inside 40..120.
        const float pixels = longSide(item.Polygon) / unitsPerPixel;
        if (pixels < MIN_ITEM_PIXELS || pixels > MAX_ITEM_PIXELS) {
            out.push_back(fmt::format("{}: {:.0f} pixels long on a 1920 × 1080 screen, outside {:.0f}..{:.0f}", name, pixels,
                                      MIN_ITEM_PIXELS, MAX_ITEM_PIXELS));
        }
        std::vector<Cover> covers;
        for (const SceneSprite* s : drawn) {
            // Strictly above only: this leaves out the item itself as well as sprites of equal
            // Order.
            if (s->Order <= item.Object.Order) continue;
            // A sprite whose picture the lookup does not find covers nothing.
            if (const Image* img = picture(s->Sprite)) covers.push_back({img, static_cast<float>(s->X), static_cast<float>(s->Y)});
        }
        const float hidden = HiddenShare(points, covers);
        if (hidden > MAX_HIDDEN) {
            out.push_back(fmt::format("{}: {:.0f} % of it is hidden, more than {:.0f} %", name, hidden * 100.0f, MAX_HIDDEN * 100.0f));
        }
        PoolTally& pool = pools[poolOf(name)];
        ++pool.Items;
        // Both limits are inclusive: 0.25 counts, 0.05 does not, and 0.5 does not either but has
        // its own line above.
        pool.PartlyHidden += hidden >= MIN_HIDDEN && hidden <= MAX_HIDDEN ? 1 : 0;
        // The last item sets the pool's difficulty, so the items of a pool are expected to share
        // one StandardGroup.
        pool.Diff = item.StandardGroup;
        pool.Side += pixels;
        pool.Hidden += hidden;
    }
    PoolTally easy, hard;
    for (const auto& [pool, tally] : pools) {
        // Rounds the third up: 7 items need 3, 9 need 3 and 10 need 4. The small subtraction keeps
        // a product that lands a hair above a whole number from asking for one more.
        if (tally.PartlyHidden < std::ceil(tally.Items * PARTLY_HIDDEN_SHARE - 1e-4f)) {
            out.push_back(fmt::format("pool {}: {} of {} items are partly hidden ({:.0f}..{:.0f} %), fewer than a third", pool,
                                      tally.PartlyHidden, tally.Items, MIN_HIDDEN * 100.0f, MAX_HIDDEN * 100.0f));
        }
        // Difficulties other than 1 and 3 take no part in the comparison.
        PoolTally* sum = tally.Diff == 1 ? &easy : tally.Diff == 3 ? &hard : nullptr;
        if (sum == nullptr) continue;
        sum->Items += tally.Items;
        sum->Side += tally.Side;
        sum->Hidden += tally.Hidden;
    }
    // Both sides need items, or the averages would divide by zero. A tie counts as a breach in
    // either test.
    if (easy.Items > 0 && hard.Items > 0) {
        if (hard.Side / hard.Items >= easy.Side / easy.Items) out.push_back("difficulty 3 items are not smaller than difficulty 1 items");
        if (hard.Hidden / hard.Items <= easy.Hidden / easy.Items) {
            out.push_back("difficulty 3 items are not more hidden than difficulty 1 items");
        }
    }
    return out;
}

}  // namespace vellmoor::content
