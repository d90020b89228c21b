#include "tools/content/SceneBuilder.h"

#include "engine/core/Random.h"
#include "tools/content/Archive.h"
#include "tools/content/InterfaceBands.h"
#include "tools/content/LightField.h"
#include "tools/content/Outline.h"
#include "tools/content/Png.h"
#include "tools/content/RoomPainter.h"
#include "tools/content/SceneRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace vellmoor::content {

namespace {

constexpr Rgba INK{40, 26, 18, 255};
// Clutter in front of an item of difficulty d hides at most CLUTTER_HIDES[d - 1] of it, a patch
// included, so the easy pools stay the less hidden.
constexpr float CLUTTER_HIDES[] = {0.15f, 0.3f, 0.38f};
// Scene units between the points that sample an item's shape (as the checker samples it).
constexpr float SAMPLE_STEP = 3.0f;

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

// The room's muted colours that drawn clutter takes.
constexpr Rgba COLOURS[] = {{130, 40, 35, 255}, {45, 70, 115, 255}, {70, 100, 60, 255}, {170, 130, 60, 255},
                            {110, 70, 110, 255}, {90, 75, 60, 255}, {200, 190, 170, 255}, {60, 110, 110, 255}};

Image drawnKind(engine::Random& rng, int kind, Rgba c) {
    switch (kind) {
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

// What each drawn kind of clutter looks like, as the emoji of the catalogue that shows the same
// object: a scene that hides one of these draws none of that kind.
constexpr const char* DRAWN_LOOKS[] = {"📚", "🍾", "🫙", "📦", "🍽️", "🕯", "📄", "🏺"};

struct Drawn {
    Image Picture;
    std::string Looks;
};

// Decorative objects drawn as shapes: they share the room's muted colours, which keeps the
// coloured item pictures from being the only things that catch the eye. Kinds that look like one
// of the scene's items are never drawn.
Drawn drawnClutter(engine::Random& rng, const std::set<std::string>& targets) {
    Rgba c = COLOURS[rng.Range(0, 8)];
    int kind = rng.Range(0, 8);
    for (int tries = 0; tries < 8 && targets.count(DRAWN_LOOKS[kind]); ++tries) kind = (kind + 1) % 8;
    return {drawnKind(rng, kind, c), DRAWN_LOOKS[kind]};
}

// A patch is a loose cover that lies over part of an item: a cloth, a leaf or a scrap of paper.
Drawn drawnPatch(engine::Random& rng, int size) {
    static constexpr Rgba CLOTH[] = {{150, 40, 40, 255}, {50, 80, 130, 255}, {210, 200, 170, 255}, {80, 110, 60, 255}};
    Image img(size, size);
    float s = static_cast<float>(size);
    const int kind = rng.Range(0, 3);
    switch (kind) {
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
    static constexpr const char* LOOKS[] = {"cloth", "🍃", "📄"};
    return {img.Transformed(1.0f, rng.Range(-40.0f, 40.0f)), LOOKS[kind]};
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

    // Hidden items keep out of wherever the interface can lie at the default zoom.
    std::vector<SceneBox> interface;
    for (const AspectClass& aspect : InterfaceBands::Classes()) {
        for (const SceneBox& b : InterfaceBands(aspect, mSource.Width, mSource.Height).Swept()) interface.push_back(b);
    }
    auto underInterface = [&](const Box& b) {
        const SceneBox box{b.X0, b.Y0, b.X1, b.Y1};
        return std::any_of(interface.begin(), interface.end(), [&](const SceneBox& band) { return band.Overlaps(box); });
    };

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
    // Per hidden item, points over its shape and which of them something drawn above hides.
    struct Sampled {
        std::vector<Point> Points;
        std::vector<char> Hidden;
        int Count = 0;
    };
    std::vector<Sampled> shapes;
    std::vector<float> hideCap;  // per hidden item: the share clutter may bring its hidden part to
    // The points of item i that a picture at (x, y) would newly hide.
    auto newlyHidden = [&](std::size_t i, const Image& pic, float x, float y) {
        const Sampled& shape = shapes[i];
        int count = 0;
        for (std::size_t k = 0; k < shape.Points.size(); ++k) {
            if (!shape.Hidden[k] && SceneRules::HiddenShare({shape.Points[k]}, {{&pic, x, y}}) > 0) ++count;
        }
        return count;
    };
    auto hide = [&](std::size_t i, const Image& pic, float x, float y) {
        Sampled& shape = shapes[i];
        for (std::size_t k = 0; k < shape.Points.size(); ++k) {
            if (!shape.Hidden[k] && SceneRules::HiddenShare({shape.Points[k]}, {{&pic, x, y}}) > 0) {
                shape.Hidden[k] = 1;
                ++shape.Count;
            }
        }
    };
    // A spot on a rest area; hidden items keep clear of each other and of the interface, clutter
    // drawn in front of an item may hide no more of it than MAX_CLUTTER_HIDES.
    // With near set, the spot is sought beside that box, which piles clutter around the items.
    auto findSpot = [&](const Image& pic, bool hidden, const Box* near, float& outX, float& outY) {
        const float w = static_cast<float>(pic.Width()), h = static_cast<float>(pic.Height());
        for (int attempt = 0; attempt < (hidden ? 800 : 160); ++attempt) {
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
            x = std::round(x);
            y = std::round(y);
            if (y + h > mSource.Height - 70) continue;
            Box b{x, y, x + w, y + h};
            if (hidden && underInterface(b)) continue;
            bool ok = true;
            for (std::size_t i = 0; i < hiddenBoxes.size() && ok; ++i) {
                const Box& other = hiddenBoxes[i];
                Box grown{other.X0 - 10, other.Y0 - 10, other.X1 + 10, other.Y1 + 10};
                if (hidden) {
                    ok = overlap(b, grown) <= 0;
                } else if (y <= other.Y0 && overlap(b, other) > 0) {
                    const Sampled& shape = shapes[i];
                    ok = shape.Count + newlyHidden(i, pic, x, y) <= hideCap[i] * static_cast<float>(shape.Points.size());
                }
            }
            if (!ok) continue;
            outX = x;
            outY = y;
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
    const float unitsPerPixel = SceneRules::UnitsPerPixel(mSource.Height);

    std::set<std::string> targets;
    std::size_t next = 0;
    for (const PoolSpec& pool : Pools()) {
        for (int n = 0; n < pool.Count; ++n) {
            if (next >= tagged.size()) {
                error = "the catalogue has too few pictures for " + mSource.Name;
                return std::nullopt;
            }
            const CatalogueItem* item = tagged[next++];
            Image glyph = mFont.Render(item->Emoji).Trimmed();
            if (glyph.Empty()) {
                error = mSource.Name + ": item \"" + item->Name + "\": its picture " + item->Emoji + " is empty";
                return std::nullopt;
            }
            // Harder pools: smaller, more turned pictures; the long side in pixels of a 1920 × 1080
            // screen at the default zoom.
            int d = pool.Silhouette ? 1 : pool.Diff;
            float pixels = pool.Silhouette ? rng.Range(92.0f, 108.0f) : rng.Range(114.0f - 18.0f * d, 128.0f - 18.0f * d);
            float turn = 3.0f + 5.0f * d;
            float degrees = rng.Range(-turn, turn);
            float c = std::abs(std::cos(degrees * 3.14159265f / 180.0f)), s = std::abs(std::sin(degrees * 3.14159265f / 180.0f));
            float gw = static_cast<float>(glyph.Width()), gh = static_cast<float>(glyph.Height());
            float turnedSide = std::max(gw * c + gh * s, gw * s + gh * c);
            Image pic = glyph.Transformed(pixels * unitsPerPixel / turnedSide, degrees);
            desaturate(pic, 0.15f + 0.04f * (d - 1));
            Placed p{std::move(pic), 0, 0, true, true, 0, mDocument.HiddenItems.size()};
            if (!findSpot(p.Picture, true, nullptr, p.X, p.Y)) {
                error = fmt::format("no room to place the items of {} ({} of them placed)", mSource.Name, placed.size());
                return std::nullopt;
            }
            hiddenBoxes.push_back(boxOf(p));
            {
                auto points = PointsInside(SceneRules::Placed(TraceHull(p.Picture), p.X, p.Y), SAMPLE_STEP);
                const std::size_t n = points.size();
                shapes.push_back({std::move(points), std::vector<char>(n, 0), 0});
                hideCap.push_back(CLUTTER_HIDES[d - 1]);
            }
            targets.insert(item->Emoji);
            SceneHiddenItem h;
            h.ItemName = item->Name;
            h.Object.Name = scene + "_" + slug(item->Name) + PoolPattern(pool.Silhouette, pool.Diff, pool.Layout);
            h.Object.Sprite = "items/" + slug(item->Name) + ".png";
            h.Object.Picture = item->Emoji;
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

    // Patches: the last third of every pool (and one more per step of difficulty) lies partly under one,
    // the harder the pool the more of it. The first items stay clear: the tutorials point at them.
    std::vector<std::pair<std::size_t, Placed>> patches;
    std::vector<std::string> patchLooks;
    std::size_t first = 0;
    for (const PoolSpec& pool : Pools()) {
        const int d = pool.Silhouette ? 1 : pool.Diff;
        const int covered = static_cast<int>(std::ceil(pool.Count * SceneRules::PARTLY_HIDDEN_SHARE)) + d - 1;
        const float lowest = 0.06f + 0.07f * d, highest = lowest + 0.1f;
        for (int k = 0; k < covered; ++k) {
            std::size_t idx = first + static_cast<std::size_t>(pool.Count - 1 - k);
            const Placed& item = placed[idx];
            const auto& points = shapes[idx].Points;
            const float side = static_cast<float>(std::max(item.Picture.Width(), item.Picture.Height()));
            std::optional<Placed> found;
            for (int tries = 0; tries < 40 && !found; ++tries) {
                Drawn cover = drawnPatch(rng, static_cast<int>(side * rng.Range(0.5f, 0.75f)));
                for (int at = 0; at < 12 && !found; ++at) {
                    const float angle = rng.Range(0.0f, 6.2831853f), reach = side * rng.Range(0.3f, 0.7f);
                    const float cx = item.X + item.Picture.Width() * 0.5f + std::cos(angle) * reach;
                    const float cy = item.Y + item.Picture.Height() * 0.5f + std::sin(angle) * reach;
                    Placed patch{cover.Picture, std::round(cx - cover.Picture.Width() * 0.5f),
                                 std::round(cy - cover.Picture.Height() * 0.5f), false, false, 0, idx};
                    const Box box = boxOf(patch);
                    bool clear = true;
                    for (std::size_t o = 0; o < hiddenBoxes.size() && clear; ++o) clear = o == idx || overlap(box, hiddenBoxes[o]) <= 0;
                    const float share = SceneRules::HiddenShare(points, {{&patch.Picture, patch.X, patch.Y}});
                    if (clear && share >= lowest && share <= highest) {
                        patch.Picture = std::move(cover.Picture);
                        found = std::move(patch);
                        patchLooks.push_back(cover.Looks);
                    }
                }
            }
            if (!found) {
                error = mSource.Name + ": item \"" + mDocument.HiddenItems[idx].ItemName + "\": no place for its patch";
                return std::nullopt;
            }
            hide(idx, found->Picture, found->X, found->Y);
            patches.emplace_back(idx, std::move(*found));
        }
        first += static_cast<std::size_t>(pool.Count);
    }

    std::vector<std::string> clutterLooks;
    std::vector<std::string> clutterChoice;
    for (const std::string& e : mCatalogue.Clutter) {
        if (!targets.count(e)) clutterChoice.push_back(e);
    }
    for (int i = 0; i < PASSIVE_COUNT; ++i) {
        Image pic;
        std::string looks;
        bool useEmoji = i % 2 == 0;
        if (useEmoji) {
            bool fromClutter = !clutterChoice.empty() && (next >= tagged.size() || rng.Value() < 0.5f);
            looks = fromClutter ? clutterChoice[static_cast<std::size_t>(rng.Range(0, static_cast<int>(clutterChoice.size())))]
                                : tagged[next++]->Emoji;
            pic = targets.count(looks) ? Image() : mFont.Render(looks);
            if (!pic.Empty()) {
                float side = rng.Range(70.0f, 130.0f);
                pic = pic.Transformed(side / std::max(pic.Width(), pic.Height()), rng.Range(-15.0f, 15.0f));
                desaturate(pic, 0.15f);
            }
        }
        if (pic.Empty()) {
            // One draw per statement: argument order is unspecified, and the bytes must not
            // depend on the compiler.
            Drawn drawn = drawnClutter(rng, targets);
            float scale = rng.Range(0.7f, 1.05f);
            pic = drawn.Picture.Transformed(scale, rng.Range(-6.0f, 6.0f));
            looks = drawn.Looks;
        }
        Placed p{std::move(pic), 0, 0, false, true, 0, 0};
        const Box* near = rng.Value() < 0.5f ? &hiddenBoxes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(hiddenBoxes.size())))] : nullptr;
        if (findSpot(p.Picture, false, near, p.X, p.Y) || findSpot(p.Picture, false, nullptr, p.X, p.Y)) {
            for (std::size_t i = 0; i < hiddenBoxes.size(); ++i) {
                if (p.Y <= hiddenBoxes[i].Y0 && overlap(boxOf(p), hiddenBoxes[i]) > 0) hide(i, p.Picture, p.X, p.Y);
            }
            placed.push_back(std::move(p));
            clutterLooks.push_back(looks);
        }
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
    std::map<std::string, const Image*> pictures;
    entries.emplace_back("backdrop.png", EncodePng(backdrop));
    int passiveNo = 0;
    std::size_t clutterNo = 0;
    for (Placed& p : placed) {
        light.Apply(p.Picture, p.X, p.Y);
        if (p.Hidden) {
            SceneHiddenItem& h = mDocument.HiddenItems[p.Item];
            h.Object.Order = p.Order;
            h.Polygon = TraceHull(p.Picture);
            entries.emplace_back(h.Object.Sprite, EncodePng(p.Picture));
            pictures[h.Object.Sprite] = &p.Picture;
            continue;
        }
        std::string id = fmt::format("{:02}", ++passiveNo);
        SceneSprite s{scene + "_clutter_" + id, "clutter/" + id + ".png", static_cast<int>(p.X),
                      static_cast<int>(p.Y), 0.0f, 1.0f, p.Order, clutterLooks[clutterNo++]};
        entries.emplace_back(s.Sprite, EncodePng(p.Picture));
        pictures[s.Sprite] = &p.Picture;
        mDocument.PassiveItems.push_back(std::move(s));
    }
    int patchNo = 0;
    for (auto& [idx, patch] : patches) {
        light.Apply(patch.Picture, patch.X, patch.Y);
        SceneHiddenItem& h = mDocument.HiddenItems[placed[idx].Item];
        std::string id = fmt::format("{:02}", ++patchNo);
        SceneSprite s{scene + "_patch_" + id, "patches/" + id + ".png", static_cast<int>(patch.X),
                      static_cast<int>(patch.Y), 0.0f, 1.0f, h.Object.Order + 5, patchLooks[static_cast<std::size_t>(patchNo - 1)]};
        h.Companion = s.Name;
        entries.emplace_back(s.Sprite, EncodePng(patch.Picture));
        pictures[s.Sprite] = &patch.Picture;
        mDocument.PatchItems.push_back(std::move(s));
    }
    // The scene is held to the checker's rules before it is written.
    auto problems = SceneRules::Check(mDocument, [&](const std::string& entry) -> const Image* {
        auto it = pictures.find(entry);
        return it == pictures.end() ? nullptr : it->second;
    });
    if (!problems.empty()) {
        error = mSource.Name + ": " + problems.front();
        return std::nullopt;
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
