/*
 * Turns one room source into zip bytes by running the functions in STEPS over a single Work.
 * Painting the room yields the rest areas the placer needs; the hidden items go in first, patches
 * are laid over some of them, and clutter fills in around them. Only then is the depth order
 * fixed, the light applied and everything packed. Hidden item i has the same index in
 * Document.HiddenItems, in Objects and in the placer's lists, and later steps look it up that way.
 * A step that returns false ends the build.
 */
#include "tools/content/SceneBuilder.h"

#include "engine/core/Random.h"
#include "engine/text/AsciiCase.h"
#include "tools/content/Archive.h"
#include "tools/content/ClutterPainter.h"
#include "tools/content/ItemPlacer.h"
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

// Clutter in front of an item of difficulty d hides at most CLUTTER_HIDES[d - 1] of it, a patch
// included, so the easy pools stay the less hidden.
constexpr float CLUTTER_HIDES[] = {0.15f, 0.3f, 0.38f};
// Scene units between the points that sample an item's shape (as the checker samples it).
constexpr float SAMPLE_STEP = 3.0f;

// X and Y are the lower left corner in scene units with y up, and one picture pixel covers one
// unit. Before drawing into the backdrop, whose y runs down, Y has to be turned round.
struct Placed {
    Image Picture;
    float X = 0, Y = 0;
    bool Hidden = false;
    bool Resting = true;  // stands on a surface and casts a contact shadow
    int Order = 0;
    std::size_t Item = 0;  // the hidden item it is, or (a patch) lies over
    std::string Looks;     // of clutter and patches: the object it shows
};

Box boxOf(const Placed& p) { return {p.X, p.Y, p.X + p.Picture.Width(), p.Y + p.Picture.Height()}; }

// "Pocket-Watch Old" becomes "pocket_watch_old". The result goes into both the object's name and
// its picture's entry name.
std::string slug(const std::string& name) {
    std::string out;
    for (char c : engine::ToLowerAscii(name)) out += (c == ' ' || c == '-') ? '_' : c;
    return out;
}

// Moves each channel the given part of the way to the pixel's grey; alpha stays. With amount 0.15,
// (200, 100, 50) has grey 124.5 and becomes (189, 104, 61). For an amount from 0 to 1 the results
// lie between the channel and the grey, so they fit a byte.
void desaturate(Image& image, float amount) {
    for (Rgba& p : image.Pixels()) {
        float grey = 0.3f * p.R + 0.59f * p.G + 0.11f * p.B;
        auto m = [&](std::uint8_t v) {
            return static_cast<std::uint8_t>(std::lround(v + (grey - v) * amount));
        };
        p = {m(p.R), m(p.G), m(p.B), p.A};
    }
}

// A bundle in the making, handed from step to step.
struct Work {
    // The name is mixed into the seed so that scenes built from one build seed draw different
    // sequences. It is hashed as spelled, so changing only its case changes the picture too.
    Work(const SceneSource& source, const Catalogue& catalogue, EmojiFont& font, std::uint64_t seed)
        : Source(source),
          Stock(catalogue),
          Font(font),
          Rng(seed ^ Fnv1a(source.Name.data(), source.Name.size())),
          Light(source),
          Scene(engine::ToLowerAscii(source.Name)) {}

    const SceneSource& Source;
    const Catalogue& Stock;
    EmojiFont& Font;
    engine::Random Rng;
    LightField Light;
    const std::string Scene;  // the lower-cased name that prefixes every object's name
    Image Backdrop;
    // Empty until paintRoom has run, because the rest areas are known only after painting. The
    // steps after it dereference it unchecked.
    std::optional<ItemPlacer> Placer;
    // These point into Stock.Items, which must stay unchanged while the build runs.
    std::vector<const CatalogueItem*> Pictures;  // in the order the items take them
    // Hidden items and clutter advance the same counter, so an entry given to one is not handed
    // out again to the other.
    std::size_t NextPicture = 0;
    std::set<std::string> Targets;  // the emoji of the hidden items
    std::vector<Placed> Objects;    // hidden items first, then clutter
    std::vector<Placed> Patches;
    SceneDocument Document;
    std::vector<Archive::Entry> Entries;
    // Points at the pictures inside Objects and Patches. Once packPictures has filled this,
    // neither vector may grow or be reordered.
    std::map<std::string, const Image*> EntryPictures;
    std::optional<std::vector<std::uint8_t>> Zip;
};

bool paintRoom(Work& w, std::string&) {
    RoomPainter painter(w.Source, w.Rng);
    w.Backdrop = painter.Paint();
    w.Placer.emplace(w.Source, painter.RestAreas(), w.Rng);
    SceneDocument& doc = w.Document;
    doc.Name = w.Source.Name;
    doc.SceneWidth = w.Source.Width;
    doc.SceneHeight = w.Source.Height;
    doc.BackdropSprite = "backdrop.png";
    const float sw = static_cast<float>(w.Source.Width), sh = static_cast<float>(w.Source.Height);
    doc.BackdropPolygon = {{0, 0}, {sw, 0}, {sw, sh}, {0, sh}};
    return true;
}

// Item pictures: those tagged for the room first, each group in a seeded order.
bool orderPictures(Work& w, std::string&) {
    std::vector<const CatalogueItem*> tagged, others;
    for (const CatalogueItem& item : w.Stock.Items) {
        bool fits = std::any_of(item.Tags.begin(), item.Tags.end(), [&](const std::string& t) {
            return std::find(w.Source.Tags.begin(), w.Source.Tags.end(), t) != w.Source.Tags.end();
        });
        (fits ? tagged : others).push_back(&item);
    }
    // Fisher-Yates from the back: with i = 3, v[2] is swapped with v[0], v[1] or v[2]. This counts
    // on Range leaving out its upper end for integers.
    auto shuffle = [&](std::vector<const CatalogueItem*>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(w.Rng.Range(0, static_cast<int>(i)))]);
    };
    shuffle(tagged);
    shuffle(others);
    // Untagged pictures are only reached when the tagged ones run out, so a room with few fitting
    // pictures still fills its pools.
    tagged.insert(tagged.end(), others.begin(), others.end());
    w.Pictures = std::move(tagged);
    return true;
}

// Gives each pool its pictures, turns and scales them, and finds each a spot. One item without a
// picture or a spot fails the whole build, since the pools must be complete.
bool placeHiddenItems(Work& w, std::string& fault) {
    const float unitsPerPixel = SceneRules::UnitsPerPixel(w.Source.Height);
    for (const PoolSpec& pool : SceneBuilder::Pools()) {
        for (int n = 0; n < pool.Count; ++n) {
            if (w.NextPicture >= w.Pictures.size()) {
                fault = "the catalogue has too few pictures";
                return false;
            }
            const CatalogueItem* item = w.Pictures[w.NextPicture++];
            Image glyph = w.Font.Render(item->Emoji).Trimmed();
            if (glyph.Empty()) {
                fault = "item \"" + item->Name + "\": its picture " + item->Emoji + " is empty";
                return false;
            }
            // Harder pools: smaller, more turned pictures; the long side in pixels of a 1920 × 1080
            // screen at the default zoom.
            int d = pool.Silhouette ? 1 : pool.Diff;
            // Difficulty 1 gives 96 to 110 pixels, 2 gives 78 to 92 and 3 gives 60 to 74.
            // Silhouette items use their own range, whatever their Diff.
            float pixels = pool.Silhouette ? w.Rng.Range(92.0f, 108.0f)
                                           : w.Rng.Range(114.0f - 18.0f * d, 128.0f - 18.0f * d);
            // At most 8, 13 or 18 degrees either way for d = 1, 2 or 3.
            float turn = 3.0f + 5.0f * d;
            float degrees = w.Rng.Range(-turn, turn);
            float c = std::abs(std::cos(degrees * 3.14159265f / 180.0f)),
                  s = std::abs(std::sin(degrees * 3.14159265f / 180.0f));
            float gw = static_cast<float>(glyph.Width()), gh = static_cast<float>(glyph.Height());
            // The longer side of the box around the turned glyph, so that the size drawn above
            // holds after turning. A 100 × 50 glyph at 18 degrees needs a box of about 111 × 78,
            // so the scale divides by 111 and not by 100.
            float turnedSide = std::max(gw * c + gh * s, gw * s + gh * c);
            Image pic = glyph.Transformed(pixels * unitsPerPixel / turnedSide, degrees);
            desaturate(pic, 0.15f + 0.04f * (d - 1));
            // The size of HiddenItems is this item's index there and in Objects, because both
            // lists grow together at the end of the loop body.
            Placed p{std::move(pic), 0, 0, true, true, 0, w.Document.HiddenItems.size(), {}};
            if (!w.Placer->FindSpot(p.Picture, true, nullptr, p.X, p.Y)) {
                fault =
                    fmt::format("no room to place the items ({} of them placed)", w.Objects.size());
                return false;
            }
            // The placer gets the hull moved to its place and sampled as points, along with the
            // share that may be hidden. Call this once per item and in this order, as its indices
            // must match those of Objects. CLUTTER_HIDES needs d from 1 to 3.
            w.Placer->AddHidden(
                boxOf(p),
                PointsInside(SceneRules::Placed(TraceHull(p.Picture), p.X, p.Y), SAMPLE_STEP),
                CLUTTER_HIDES[d - 1]);
            // Patches and clutter come later; scatterClutter reads this set to keep lookalikes of
            // the hidden items out.
            w.Targets.insert(item->Emoji);
            SceneHiddenItem h;
            h.ItemName = item->Name;
            h.Object.Name = w.Scene + "_" + slug(item->Name) +
                            PoolPattern(pool.Silhouette, pool.Diff, pool.Layout);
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
            // Draw order, polygon and companion are still unset here; packPictures fills them in
            // when they are known.
            w.Document.HiddenItems.push_back(std::move(h));
            w.Objects.push_back(std::move(p));
        }
    }
    return true;
}

// The last third of every pool (and one more per step of difficulty) lies partly under a patch,
// the harder the pool the more of it. The first items stay clear: the tutorials point at them.
bool layPatches(Work& w, std::string& fault) {
    const std::vector<Box>& hiddenBoxes = w.Placer->HiddenBoxes();
    std::size_t first = 0;
    for (const PoolSpec& pool : SceneBuilder::Pools()) {
        const int d = pool.Silhouette ? 1 : pool.Diff;
        // Counted from the pool's end. Taking the share as a third, a pool of 5 at d = 3 covers 2
        // + 2 = 4 items and leaves its first one clear.
        const int covered =
            static_cast<int>(std::ceil(pool.Count * SceneRules::PARTLY_HIDDEN_SHARE)) + d - 1;
        // The accepted hidden share: 0.13 to 0.23 for d = 1, 0.20 to 0.30 for d = 2 and 0.27 to
        // 0.37 for d = 3.
        const float lowest = 0.06f + 0.07f * d, highest = lowest + 0.1f;
        for (int k = 0; k < covered; ++k) {
            std::size_t idx = first + static_cast<std::size_t>(pool.Count - 1 - k);
            const Placed& item = w.Objects[idx];
            const std::vector<Point>& points = w.Placer->ShapeOf(idx);
            const float side =
                static_cast<float>(std::max(item.Picture.Width(), item.Picture.Height()));
            std::optional<Placed> found;
            // Up to 40 drawn patches with 12 positions each, so at most 480 attempts. If none
            // fits, the build fails, because the number of partly hidden items is fixed.
            for (int tries = 0; tries < 40 && !found; ++tries) {
                ClutterPainter::Drawn cover =
                    ClutterPainter::Patch(w.Rng, static_cast<int>(side * w.Rng.Range(0.5f, 0.75f)));
                for (int at = 0; at < 12 && !found; ++at) {
                    // Puts the patch's centre 0.3 to 0.7 of the item's long side away from the
                    // item's centre, so it tends to cover an edge and leave the rest in view.
                    const float angle = w.Rng.Range(0.0f, 6.2831853f),
                                reach = side * w.Rng.Range(0.3f, 0.7f);
                    const float cx = item.X + item.Picture.Width() * 0.5f + std::cos(angle) * reach;
                    const float cy =
                        item.Y + item.Picture.Height() * 0.5f + std::sin(angle) * reach;
                    // The picture is copied because the same patch may be tried at further
                    // positions. Rounding to whole units means numberedSprite's cast to int loses
                    // nothing.
                    Placed patch{cover.Picture,
                                 std::round(cx - cover.Picture.Width() * 0.5f),
                                 std::round(cy - cover.Picture.Height() * 0.5f),
                                 false,
                                 false,
                                 0,
                                 idx,
                                 cover.Looks};
                    const Box box = boxOf(patch);
                    bool clear = true;
                    // The patch may touch but not overlap the box of another hidden item, or it
                    // would hide more of that one than planned.
                    for (std::size_t o = 0; o < hiddenBoxes.size() && clear; ++o)
                        clear = o == idx || box.Overlap(hiddenBoxes[o]) <= 0;
                    const float share =
                        SceneRules::HiddenShare(points, {{&patch.Picture, patch.X, patch.Y}});
                    if (clear && share >= lowest && share <= highest) {
                        patch.Picture = std::move(cover.Picture);
                        found = std::move(patch);
                    }
                }
            }
            if (!found) {
                fault =
                    "item \"" + w.Document.HiddenItems[idx].ItemName + "\": no place for its patch";
                return false;
            }
            // Recorded now so that the clutter scattered later is weighed against what the patch
            // already hides.
            w.Placer->Cover(idx, found->Picture, found->X, found->Y);
            w.Patches.push_back(std::move(*found));
        }
        first += static_cast<std::size_t>(pool.Count);
    }
    return true;
}

// Emoji and drawn clutter by turns; none looks like an item of the scene. What finds no spot is
// left out.
bool scatterClutter(Work& w, std::string&) {
    const std::vector<Box>& hiddenBoxes = w.Placer->HiddenBoxes();
    std::vector<std::string> clutterChoice;
    for (const std::string& e : w.Stock.Clutter) {
        if (!w.Targets.count(e)) clutterChoice.push_back(e);
    }
    for (int i = 0; i < SceneBuilder::PASSIVE_COUNT; ++i) {
        Image pic;
        std::string looks;
        bool useEmoji = i % 2 == 0;
        if (useEmoji) {
            bool fromClutter = !clutterChoice.empty() &&
                               (w.NextPicture >= w.Pictures.size() || w.Rng.Value() < 0.5f);
            looks = fromClutter ? clutterChoice[static_cast<std::size_t>(
                                      w.Rng.Range(0, static_cast<int>(clutterChoice.size())))]
                                : w.Pictures[w.NextPicture++]->Emoji;
            // Two catalogue entries can share an emoji, so a leftover picture may still look like
            // a hidden item. It is then dropped for an empty image, and the drawn clutter below
            // takes the turn, as it does when the font renders nothing.
            pic = w.Targets.count(looks) ? Image() : w.Font.Render(looks);
            if (!pic.Empty()) {
                float side = w.Rng.Range(70.0f, 130.0f);
                pic = pic.Transformed(side / std::max(pic.Width(), pic.Height()),
                                      w.Rng.Range(-15.0f, 15.0f));
                desaturate(pic, 0.15f);
            }
        }
        if (pic.Empty()) {
            // One draw per statement: argument order is unspecified, and the bytes must not
            // depend on the compiler.
            ClutterPainter::Drawn drawn = ClutterPainter::Clutter(w.Rng, w.Targets);
            float scale = w.Rng.Range(0.7f, 1.05f);
            pic = drawn.Picture.Transformed(scale, w.Rng.Range(-6.0f, 6.0f));
            looks = drawn.Looks;
        }
        Placed p{std::move(pic), 0, 0, false, true, 0, 0, std::move(looks)};
        // About half the clutter is first tried near a randomly chosen hidden item, the rest
        // anywhere.
        const Box* near = w.Rng.Value() < 0.5f ? &hiddenBoxes[static_cast<std::size_t>(w.Rng.Range(
                                                     0, static_cast<int>(hiddenBoxes.size())))]
                                               : nullptr;
        // If the first search fails, a second one runs without a preferred place. FindSpot writes
        // the spot into p.X and p.Y, which the loop below reads.
        if (w.Placer->FindSpot(p.Picture, false, near, p.X, p.Y) ||
            w.Placer->FindSpot(p.Picture, false, nullptr, p.X, p.Y)) {
            for (std::size_t h = 0; h < hiddenBoxes.size(); ++h) {
                // Clutter standing no higher than an item is drawn in front of it and so counts
                // towards what hides it. Equal heights count too: orderByDepth sorts stably and
                // clutter comes after the hidden items in Objects.
                if (p.Y <= hiddenBoxes[h].Y0 && boxOf(p).Overlap(hiddenBoxes[h]) > 0)
                    w.Placer->Cover(h, p.Picture, p.X, p.Y);
            }
            w.Objects.push_back(std::move(p));
        }
    }
    return true;
}

// What stands lower on the floor is nearer and drawn later; a patch lies just above its item.
bool orderByDepth(Work& w, std::string&) {
    // Indices are sorted and Objects stays as it is, since patches and hidden items refer to each
    // other by position.
    std::vector<std::size_t> order(w.Objects.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return w.Objects[a].Y > w.Objects[b].Y; });
    // Steps of 10 leave a gap for the patches: the third object from the back gets 30, its patch
    // 35 and the next object 40.
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        w.Objects[order[rank]].Order = static_cast<int>(rank + 1) * 10;
    for (Placed& patch : w.Patches) patch.Order = w.Objects[patch.Item].Order + 5;
    return true;
}

// Contact shadows, the room's light over the backdrop and every object at its place, and
// moonlight falling from each window across the floor.
bool lightRoom(Work& w, std::string&) {
    const float sh = static_cast<float>(w.Source.Height);
    for (const Placed& p : w.Objects) {
        if (!p.Resting) continue;
        float width = static_cast<float>(p.Picture.Width());
        // Drawn before the light is applied so that the shadows are lit along with the room. A
        // picture 100 wide gives extents of 46 and 7; below a width of about 71 the minimum of 5
        // takes over.
        w.Backdrop.FillEllipse(p.X + width * 0.5f, sh - p.Y - 2, width * 0.46f,
                               std::max(5.0f, width * 0.07f), Rgba{20, 12, 8, 80});
    }
    w.Light.Apply(w.Backdrop, 0, 0);
    for (const FurnitureSpec& f : w.Source.Furniture) {
        if (f.Kind != "window") continue;
        float floorY = sh - 30;
        // Added after the room's light, so it is not altered by it. The beam starts 24 units
        // inside each side of the window's lower edge and slants right as it widens: for a window
        // 200 wide, from 152 at the top to 380 at the floor.
        w.Backdrop.FillPolygon({{f.X + 24, sh - f.Y},
                                {f.X + f.W - 24, sh - f.Y},
                                {f.X + f.W + 360, floorY},
                                {f.X + 180, floorY}},
                               Rgba{200, 215, 255, 18});
    }
    // Each picture is lit for the place it stands at, so it matches the backdrop behind it. Moving
    // an object after this step would leave it with the wrong light.
    for (Placed& p : w.Objects) w.Light.Apply(p.Picture, p.X, p.Y);
    for (Placed& p : w.Patches) w.Light.Apply(p.Picture, p.X, p.Y);
    return true;
}

// The template's sprite of a piece of clutter or a patch: "<scene>_<kind>_NN", its picture
// "<folder>/NN.png".
SceneSprite numberedSprite(const Work& w, const std::string& kind, const std::string& folder,
                           int number, const Placed& p) {
    // Two digits at least: 7 gives "07" and 100 gives "100".
    const std::string id = fmt::format("{:02}", number);
    return {w.Scene + "_" + kind + "_" + id,
            folder + "/" + id + ".png",
            static_cast<int>(p.X),
            static_cast<int>(p.Y),
            0.0f,
            1.0f,
            p.Order,
            p.Looks};
}

// Every picture as a PNG entry, and the template's sprites for the clutter and the patches.
bool packPictures(Work& w, std::string& fault) {
    auto pack = [&](const std::string& sprite, const Image& picture) {
        w.Entries.emplace_back(sprite, EncodePng(picture));
        w.EntryPictures[sprite] = &picture;
    };
    // Added without the lambda, so the backdrop has no EntryPictures record and the lookup in
    // checkRules returns null for it.
    w.Entries.emplace_back(w.Document.BackdropSprite, EncodePng(w.Backdrop));
    int passiveNo = 0;
    for (const Placed& p : w.Objects) {
        if (p.Hidden) {
            SceneHiddenItem& h = w.Document.HiddenItems[p.Item];
            h.Object.Order = p.Order;
            // The hull is relative to the picture's own corner; placeHiddenItems shifts such a
            // hull by X and Y when it needs scene positions.
            h.Polygon = TraceHull(p.Picture);
            pack(h.Object.Sprite, p.Picture);
            continue;
        }
        SceneSprite s = numberedSprite(w, "clutter", "clutter", ++passiveNo, p);
        pack(s.Sprite, p.Picture);
        w.Document.PassiveItems.push_back(std::move(s));
    }
    int patchNo = 0;
    for (const Placed& patch : w.Patches) {
        SceneSprite s = numberedSprite(w, "patch", "patches", ++patchNo, patch);
        w.Document.HiddenItems[patch.Item].Companion = s.Name;
        pack(s.Sprite, patch.Picture);
        w.Document.PatchItems.push_back(std::move(s));
    }
    // An empty result marks a failed encoding. One pass at the end covers the backdrop, objects
    // and patches alike.
    for (const auto& [name, data] : w.Entries) {
        if (data.empty()) {
            fault = "cannot encode " + name;
            return false;
        }
    }
    return true;
}

// The scene is held to the checker's rules before it is written.
bool checkRules(Work& w, std::string& fault) {
    // Looks pictures up in memory, without decoding the PNGs again. Of several problems only the
    // first is reported.
    auto problems = SceneRules::Check(w.Document, [&](const std::string& entry) -> const Image* {
        auto it = w.EntryPictures.find(entry);
        return it == w.EntryPictures.end() ? nullptr : it->second;
    });
    if (!problems.empty()) fault = problems.front();
    return problems.empty();
}

bool writeBundle(Work& w, std::string& fault) {
    std::string text = w.Document.ToJson();
    // scene.json must be the first entry, as SceneBundle::Load refuses a bundle that starts with
    // anything else. Shifting the entries does not disturb EntryPictures, which points at images
    // and not at entries.
    w.Entries.insert(w.Entries.begin(),
                     {"scene.json", std::vector<std::uint8_t>(text.begin(), text.end())});
    w.Zip = Archive::Write(w.Entries);
    if (!w.Zip) fault = "the zip cannot be written";
    return w.Zip.has_value();
}

struct Step {
    const char* Name;
    bool (*Run)(Work& work, std::string& fault);
};

// In this order: each step draws from the one random sequence, so the order is part of the bytes.
constexpr Step STEPS[] = {
    {"painting the room", paintRoom},
    {"ordering the pictures", orderPictures},
    {"placing the hidden items", placeHiddenItems},
    {"laying the patches", layPatches},
    {"scattering the clutter", scatterClutter},
    {"ordering by depth", orderByDepth},
    {"lighting the room", lightRoom},
    {"packing the pictures", packPictures},
    {"checking the rules", checkRules},
    {"writing the bundle", writeBundle},
};

}  // namespace

// Passing an earlier result as hash continues it: hashing "a" and then "b" this way equals hashing
// "ab". Empty data returns hash unchanged, and the multiplication wraps at 64 bits. Work's seed
// depends on this function, so changing it changes every scene built.
std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

const std::vector<PoolSpec>& SceneBuilder::Pools() {
    // Fields are silhouette, difficulty, layout and count; the counts add up to 36, the fewest
    // pictures a catalogue must hold. The order fixes the items' indices and the random draws, so
    // reordering rows changes the bundles.
    static const std::vector<PoolSpec> pools = {
        {false, 1, 1, 4}, {false, 1, 2, 4}, {false, 2, 1, 5}, {false, 2, 2, 4},
        {false, 3, 1, 5}, {false, 3, 2, 5}, {true, 1, 1, 4},  {true, 2, 1, 5},
    };
    return pools;
}

// Source, catalogue and font are kept by reference and must outlive the builder.
SceneBuilder::SceneBuilder(const SceneSource& source, const Catalogue& catalogue, EmojiFont& font,
                           std::uint64_t seed)
    : mSource(source), mCatalogue(catalogue), mFont(font), mSeed(seed) {}

// Starts from a fresh Work each time, so nothing carries over from an earlier build. After a
// failure Document() holds whatever the steps had filled in by then, and error is written only in
// that case.
std::optional<std::vector<std::uint8_t>> SceneBuilder::Build(std::string& error) {
    Work work(mSource, mCatalogue, mFont, mSeed);
    for (const Step& step : STEPS) {
        std::string fault;
        if (!step.Run(work, fault)) {
            error = fmt::format("{}: {}: {}", mSource.Name, step.Name, fault);
            mDocument = std::move(work.Document);
            return std::nullopt;
        }
    }
    mDocument = std::move(work.Document);
    return std::move(work.Zip);
}

}  // namespace vellmoor::content
