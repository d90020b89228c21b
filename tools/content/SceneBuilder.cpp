#include "tools/content/SceneBuilder.h"

#include "engine/core/Random.h"
#include "tools/content/Archive.h"
#include "tools/content/LightField.h"
#include "tools/content/Outline.h"
#include "tools/content/Png.h"
#include "tools/content/RoomPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vellmoor::content {

namespace {

constexpr Rgba INK{40, 26, 18, 255};

struct Placed {
    Image Picture;
    float X = 0, Y = 0;
    bool Hidden = false;
    bool Resting = true;  // stands on a surface and casts a contact shadow
    int Order = 0;
    std::size_t Item = 0;  // index into the document's hidden items
};

struct Box {
    float X0, Y0, X1, Y1;
    float Area() const { return std::max(0.0f, X1 - X0) * std::max(0.0f, Y1 - Y0); }
};

Box boxOf(const Placed& p) {
    return {p.X, p.Y, p.X + p.Picture.Width(), p.Y + p.Picture.Height()};
}

float overlap(const Box& a, const Box& b) {
    return Box{std::max(a.X0, b.X0), std::max(a.Y0, b.Y0), std::min(a.X1, b.X1), std::min(a.Y1, b.Y1)}.Area();
}

std::string slug(const std::string& name) {
    std::string out;
    for (char c : Lower(name)) out += (c == ' ' || c == '-') ? '_' : c;
    return out;
}

void desaturate(Image& image, float amount) {
    for (Rgba& p : image.Pixels()) {
        float grey = 0.3f * p.R + 0.59f * p.G + 0.11f * p.B;
        auto m = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v + (grey - v) * amount)); };
        p = {m(p.R), m(p.G), m(p.B), p.A};
    }
}

// Decorative objects drawn as shapes: they share the room's muted colours, which keeps the
// coloured item pictures from being the only things that catch the eye.
Image drawnClutter(engine::Random& rng) {
    static constexpr Rgba COLOURS[] = {{130, 40, 35, 255}, {45, 70, 115, 255}, {70, 100, 60, 255}, {170, 130, 60, 255},
                                       {110, 70, 110, 255}, {90, 75, 60, 255}, {200, 190, 170, 255}, {60, 110, 110, 255}};
    Rgba c = COLOURS[rng.Range(0, 8)];
    switch (rng.Range(0, 8)) {
    case 0: {  // a stack of books lying flat
        Image img(150, 110);
        float y = 110;
        for (int i = 0; i < 4; ++i) {
            float w = rng.Range(100.0f, 140.0f), h = rng.Range(18.0f, 26.0f), x = rng.Range(0.0f, 150.0f - w);
            Rgba bc = COLOURS[rng.Range(0, 8)];
            img.FillRoundRect(x, y - h, x + w, y, 3, bc);
            img.FillRect(x + w - 10, y - h + 4, x + w - 3, y - 4, Rgba{235, 228, 210, 255});
            y -= h;
        }
        return img.Trimmed();
    }
    case 1: {  // bottle
        Image img(50, 140);
        img.FillRoundRect(6, 50, 44, 140, 10, Shade(c, 0.7f));
        img.FillRect(18, 8, 32, 56, Shade(c, 0.7f));
        img.FillRect(16, 0, 34, 12, INK);
        img.FillRect(10, 80, 40, 112, Rgba{230, 220, 190, 255});
        img.FillRect(12, 58, 17, 130, Rgba{255, 255, 255, 70});
        return img;
    }
    case 2: {  // jar with lid
        Image img(80, 96);
        img.FillRoundRect(4, 16, 76, 96, 14, Rgba{190, 200, 200, 200});
        img.FillRoundRect(10, 40, 70, 92, 10, Shade(c, 0.9f));
        img.FillRect(2, 4, 78, 20, Shade(c, 0.6f));
        return img;
    }
    case 3: {  // cardboard box
        Image img(130, 100);
        img.FillRect(0, 10, 130, 100, Rgba{170, 130, 85, 255});
        img.FillPolygon({{0, 10}, {130, 10}, {112, 0}, {18, 0}}, Rgba{190, 150, 100, 255});
        img.FillRect(58, 10, 72, 100, Rgba{210, 190, 140, 255});
        return img;
    }
    case 4: {  // plate seen from the side
        Image img(130, 30);
        img.FillEllipse(65, 15, 64, 14, Rgba{235, 232, 222, 255});
        img.FillEllipse(65, 13, 44, 8, Rgba{215, 210, 200, 255});
        return img.Trimmed();
    }
    case 5: {  // candle in a holder
        Image img(60, 130);
        img.FillEllipse(30, 120, 28, 9, Rgba{180, 150, 70, 255});
        img.FillRect(20, 40, 40, 120, Rgba{240, 232, 210, 255});
        img.FillEllipse(30, 30, 6, 12, Rgba{255, 200, 90, 230});
        img.FillRect(29, 36, 31, 42, INK);
        return img;
    }
    case 6: {  // sheets of paper
        Image img(120, 90);
        img.FillPolygon({{10, 20}, {105, 6}, {116, 70}, {20, 86}}, Rgba{236, 230, 214, 255});
        img.FillPolygon({{0, 30}, {92, 22}, {98, 84}, {4, 90}}, Rgba{248, 244, 232, 255});
        for (float y = 40; y < 80; y += 9) img.Line({12, y}, {86, y - 4}, 2, Rgba{90, 90, 110, 160});
        return img.Trimmed();
    }
    default: {  // vase
        Image img(80, 120);
        img.FillEllipse(40, 74, 36, 42, c);
        img.FillRect(26, 6, 54, 50, c);
        img.FillEllipse(40, 8, 18, 6, Shade(c, 0.6f));
        img.FillEllipse(28, 70, 6, 20, Rgba{255, 255, 255, 60});
        return img.Trimmed();
    }
    }
}

// A patch is a loose cover that lies over part of an item: a cloth, a leaf or a scrap of paper.
Image drawnPatch(engine::Random& rng, int size) {
    static constexpr Rgba CLOTH[] = {{150, 40, 40, 255}, {50, 80, 130, 255}, {210, 200, 170, 255}, {80, 110, 60, 255}};
    Image img(size, size);
    float s = static_cast<float>(size);
    switch (rng.Range(0, 3)) {
    case 0: {
        Rgba c = CLOTH[rng.Range(0, 4)];
        img.FillPolygon({{s * 0.05f, s * 0.3f}, {s * 0.6f, s * 0.02f}, {s * 0.98f, s * 0.45f}, {s * 0.7f, s * 0.95f},
                         {s * 0.2f, s * 0.85f}},
                        c);
        for (int i = 1; i < 4; ++i) img.Line({s * 0.15f * i, s * 0.3f}, {s * 0.2f * i + s * 0.1f, s * 0.85f}, 3, Shade(c, 0.8f));
        break;
    }
    case 1: {
        Rgba c{static_cast<std::uint8_t>(70 + rng.Range(0, 40)), 110, 50, 255};
        img.FillPolygon({{s * 0.5f, s * 0.02f}, {s * 0.92f, s * 0.4f}, {s * 0.5f, s * 0.98f}, {s * 0.08f, s * 0.4f}}, c);
        img.Line({s * 0.5f, s * 0.05f}, {s * 0.5f, s * 0.95f}, 2, Shade(c, 0.7f));
        break;
    }
    default:
        img.FillPolygon({{s * 0.02f, s * 0.1f}, {s * 0.9f, s * 0.02f}, {s * 0.98f, s * 0.8f}, {s * 0.1f, s * 0.95f}},
                        Rgba{238, 232, 215, 255});
        for (float y = s * 0.25f; y < s * 0.8f; y += s * 0.12f) {
            img.Line({s * 0.15f, y}, {s * 0.8f, y - s * 0.05f}, 2, Rgba{90, 90, 110, 150});
        }
        break;
    }
    return img.Transformed(1.0f, rng.Range(-40.0f, 40.0f));
}

}  // namespace

std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

const std::vector<PoolSpec>& SceneBuilder::Pools() {
    static const std::vector<PoolSpec> pools = {
        {false, 1, 1, 4}, {false, 1, 2, 4}, {false, 2, 1, 5}, {false, 2, 2, 4},
        {false, 3, 1, 5}, {false, 3, 2, 5}, {true, 1, 1, 4},  {true, 2, 1, 5},
    };
    return pools;
}

SceneBuilder::SceneBuilder(const SceneSource& source, const Catalogue& catalogue, EmojiFont& font, std::uint64_t seed)
    : mSource(source), mCatalogue(catalogue), mFont(font), mSeed(seed) {}

std::optional<std::vector<std::uint8_t>> SceneBuilder::Build(std::string& error) {
    engine::Random rng(mSeed ^ Fnv1a(mSource.Name.data(), mSource.Name.size()));
    RoomPainter painter(mSource, rng);
    Image backdrop = painter.Paint();
    const std::vector<RestArea>& areas = painter.RestAreas();
    LightField light(mSource);

    // Item pictures: those tagged for the room first, each group in a seeded order.
    std::vector<const CatalogueItem*> tagged, others;
    for (const CatalogueItem& item : mCatalogue.Items) {
        bool fits = std::any_of(item.Tags.begin(), item.Tags.end(), [&](const std::string& t) {
            return std::find(mSource.Tags.begin(), mSource.Tags.end(), t) != mSource.Tags.end();
        });
        (fits ? tagged : others).push_back(&item);
    }
    auto shuffle = [&](std::vector<const CatalogueItem*>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(rng.Range(0, static_cast<int>(i)))]);
    };
    shuffle(tagged);
    shuffle(others);
    tagged.insert(tagged.end(), others.begin(), others.end());

    float totalWeight = 0;
    for (const RestArea& a : areas) totalWeight += a.Weight;
    auto pickArea = [&]() -> const RestArea& {
        float r = rng.Range(0.0f, totalWeight);
        for (const RestArea& a : areas) {
            if ((r -= a.Weight) <= 0) return a;
        }
        return areas.back();
    };
    std::vector<Placed> placed;
    std::vector<Box> hiddenBoxes;
    // A spot on a rest area; hidden items keep clear of each other, clutter may not stand in front
    // of more than a fifth of a hidden item.
    // With near set, the spot is sought beside that box, which piles clutter around the items.
    auto findSpot = [&](const Image& pic, bool hidden, const Box* near, float& outX, float& outY) {
        const float w = static_cast<float>(pic.Width()), h = static_cast<float>(pic.Height());
        for (int attempt = 0; attempt < 120; ++attempt) {
            const RestArea* area = &pickArea();
            float x = 0, y = 0;
            if (near) {
                x = near->X0 + rng.Range(-1.2f * w, near->X1 - near->X0 + 0.2f * w);
                y = near->Y0 + rng.Range(-20.0f, 12.0f);
                area = nullptr;
                for (const RestArea& a : areas) {
                    if (x >= a.X0 && x + w <= a.X1 && y >= a.Y0 - 8 && y <= a.Y1 + 2) area = &a;
                }
                if (!area) continue;
            } else {
                if (area->X1 - area->X0 < w) continue;
                x = rng.Range(area->X0, area->X1 - w);
                y = rng.Range(area->Y0, area->Y1);
                y -= rng.Range(0.0f, 4.0f);
            }
            if (y + h > mSource.Height - 70) continue;
            Box b{x, y, x + w, y + h};
            bool ok = true;
            for (const Box& other : hiddenBoxes) {
                Box grown{other.X0 - 10, other.Y0 - 10, other.X1 + 10, other.Y1 + 10};
                if (hidden ? overlap(b, grown) > 0 : (y < other.Y0 && overlap(b, other) > other.Area() * 0.2f)) {
                    ok = false;
                    break;
                }
            }
            if (!ok && attempt < 119) continue;
            outX = std::round(x);
            outY = std::round(y);
            return true;
        }
        return false;
    };

    mDocument = SceneDocument{};
    mDocument.Name = mSource.Name;
    mDocument.SceneWidth = mSource.Width;
    mDocument.SceneHeight = mSource.Height;
    mDocument.BackdropSprite = "backdrop.png";
    float sw = static_cast<float>(mSource.Width), sh = static_cast<float>(mSource.Height);
    mDocument.BackdropPolygon = {{0, 0}, {sw, 0}, {sw, sh}, {0, sh}};
    const std::string scene = Lower(mSource.Name);

    std::size_t next = 0;
    for (const PoolSpec& pool : Pools()) {
        for (int n = 0; n < pool.Count; ++n) {
            Image glyph;
            const CatalogueItem* item = nullptr;
            while (next < tagged.size() && glyph.Empty()) {
                item = tagged[next++];
                glyph = mFont.Render(item->Emoji);
            }
            if (glyph.Empty()) {
                error = "the catalogue has too few pictures for " + mSource.Name;
                return std::nullopt;
            }
            // Harder pools: smaller, more turned, duller pictures.
            int d = pool.Silhouette ? 1 : pool.Diff;
            float side = pool.Silhouette ? rng.Range(84.0f, 108.0f)
                                         : rng.Range(100.0f - 16.0f * d, 124.0f - 16.0f * d);
            float turn = 18.0f + 12.0f * d;
            Image pic = glyph.Transformed(side / std::max(glyph.Width(), glyph.Height()), rng.Range(-turn, turn));
            desaturate(pic, 0.08f + 0.08f * d);
            Placed p{std::move(pic), 0, 0, true, true, 0, mDocument.HiddenItems.size()};
            if (!findSpot(p.Picture, true, nullptr, p.X, p.Y)) {
                error = "no room to place the items of " + mSource.Name;
                return std::nullopt;
            }
            hiddenBoxes.push_back(boxOf(p));
            SceneHiddenItem h;
            h.ItemName = item->Name;
            h.Object.Name = scene + "_" + slug(item->Name) + PoolPattern(pool.Silhouette, pool.Diff, pool.Layout);
            h.Object.Sprite = "items/" + slug(item->Name) + ".png";
            h.Object.X = static_cast<int>(p.X);
            h.Object.Y = static_cast<int>(p.Y);
            if (pool.Silhouette) {
                h.SilhouetteDiff = pool.Diff;
                h.SilhouetteLayout = pool.Layout;
            } else {
                h.StandardGroup = h.BombGroup = pool.Diff;
            }
            mDocument.HiddenItems.push_back(std::move(h));
            placed.push_back(std::move(p));
        }
    }

    // Patches: one item of each middle pool and two of each hard pool are partly covered.
    std::vector<std::pair<std::size_t, Placed>> patches;
    std::size_t first = 0;
    for (const PoolSpec& pool : Pools()) {
        int covered = pool.Silhouette ? 0 : pool.Diff - 1;
        for (int k = 0; k < covered; ++k) {
            std::size_t idx = first + static_cast<std::size_t>(k) * 2;
            const Placed& item = placed[idx];
            int size = static_cast<int>(std::max(item.Picture.Width(), item.Picture.Height()) * rng.Range(0.5f, 0.65f));
            Image pic = drawnPatch(rng, size);
            // Over one side of the item, so that about a third of it stays covered.
            float cx = item.X + item.Picture.Width() * (rng.Value() < 0.5f ? 0.1f : 0.9f);
            float cy = item.Y + item.Picture.Height() * rng.Range(0.2f, 0.8f);
            Placed patch{std::move(pic), 0, 0, false, false, 0, idx};
            patch.X = std::round(cx - patch.Picture.Width() * 0.5f);
            patch.Y = std::round(cy - patch.Picture.Height() * 0.5f);
            patches.emplace_back(idx, std::move(patch));
        }
        first += static_cast<std::size_t>(pool.Count);
    }

    for (int i = 0; i < PASSIVE_COUNT; ++i) {
        Image pic;
        bool useEmoji = i % 2 == 0;
        if (useEmoji) {
            bool fromClutter = !mCatalogue.Clutter.empty() && (next >= tagged.size() || rng.Value() < 0.5f);
            pic = fromClutter ? mFont.Render(mCatalogue.Clutter[static_cast<std::size_t>(rng.Range(0, static_cast<int>(mCatalogue.Clutter.size())))])
                              : mFont.Render(tagged[next++]->Emoji);
            if (!pic.Empty()) {
                float side = rng.Range(70.0f, 130.0f);
                pic = pic.Transformed(side / std::max(pic.Width(), pic.Height()), rng.Range(-15.0f, 15.0f));
                desaturate(pic, 0.15f);
            }
        }
        if (pic.Empty()) {
            // One draw per statement: argument order is unspecified, and the bytes must not
            // depend on the compiler.
            Image drawn = drawnClutter(rng);
            float scale = rng.Range(0.7f, 1.05f);
            pic = drawn.Transformed(scale, rng.Range(-6.0f, 6.0f));
        }
        Placed p{std::move(pic), 0, 0, false, true, 0, 0};
        const Box* near = rng.Value() < 0.5f ? &hiddenBoxes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(hiddenBoxes.size())))] : nullptr;
        if (findSpot(p.Picture, false, near, p.X, p.Y) || findSpot(p.Picture, false, nullptr, p.X, p.Y)) placed.push_back(std::move(p));
    }

    // Depth: what stands lower on the floor is nearer and drawn later.
    std::vector<std::size_t> order(placed.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return placed[a].Y > placed[b].Y; });
    for (std::size_t rank = 0; rank < order.size(); ++rank) placed[order[rank]].Order = static_cast<int>(rank + 1) * 10;

    for (const Placed& p : placed) {
        if (!p.Resting) continue;
        float w = static_cast<float>(p.Picture.Width());
        backdrop.FillEllipse(p.X + w * 0.5f, sh - p.Y - 2, w * 0.46f, std::max(5.0f, w * 0.07f), Rgba{20, 12, 8, 80});
    }
    light.Apply(backdrop, 0, 0);
    // Moonlight falling from each window across the floor.
    for (const FurnitureSpec& f : mSource.Furniture) {
        if (f.Kind != "window") continue;
        float floorY = sh - 30;
        backdrop.FillPolygon({{f.X + 24, sh - f.Y}, {f.X + f.W - 24, sh - f.Y}, {f.X + f.W + 360, floorY}, {f.X + 180, floorY}},
                             Rgba{200, 215, 255, 18});
    }

    std::vector<Archive::Entry> entries;
    entries.emplace_back("backdrop.png", EncodePng(backdrop));
    int passiveNo = 0;
    for (Placed& p : placed) {
        light.Apply(p.Picture, p.X, p.Y);
        if (p.Hidden) {
            SceneHiddenItem& h = mDocument.HiddenItems[p.Item];
            h.Object.Order = p.Order;
            h.Polygon = TraceHull(p.Picture);
            entries.emplace_back(h.Object.Sprite, EncodePng(p.Picture));
            continue;
        }
        std::string id = fmt::format("{:02}", ++passiveNo);
        SceneSprite s{scene + "_clutter_" + id, "clutter/" + id + ".png", static_cast<int>(p.X),
                      static_cast<int>(p.Y), 0.0f, 1.0f, p.Order};
        entries.emplace_back(s.Sprite, EncodePng(p.Picture));
        mDocument.PassiveItems.push_back(std::move(s));
    }
    int patchNo = 0;
    for (auto& [idx, patch] : patches) {
        light.Apply(patch.Picture, patch.X, patch.Y);
        SceneHiddenItem& h = mDocument.HiddenItems[placed[idx].Item];
        std::string id = fmt::format("{:02}", ++patchNo);
        SceneSprite s{scene + "_patch_" + id, "patches/" + id + ".png", static_cast<int>(patch.X),
                      static_cast<int>(patch.Y), 0.0f, 1.0f, h.Object.Order + 5};
        h.Companion = s.Name;
        entries.emplace_back(s.Sprite, EncodePng(patch.Picture));
        mDocument.PatchItems.push_back(std::move(s));
    }
    std::string text = mDocument.ToJson();
    entries.insert(entries.begin(), {"scene.json", std::vector<std::uint8_t>(text.begin(), text.end())});
    for (const auto& [name, data] : entries) {
        if (data.empty()) {
            error = "cannot encode " + name + " of " + mSource.Name;
            return std::nullopt;
        }
    }
    auto zip = Archive::Write(entries);
    if (!zip) error = "cannot write the bundle of " + mSource.Name;
    return zip;
}

}  // namespace vellmoor::content
