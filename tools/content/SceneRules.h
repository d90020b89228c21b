// The rules a scene's layout is held to, beyond its file format: a picture wider than any screen
// the game lays out for (so the default zoom pans sideways and shows no bars) within a phone's
// texture limit; hidden items clear of the interface at every aspect class and reachable camera
// position; items at the room's scale, a share of each pool partly behind what is drawn above
// it, the hard pools smaller and more covered than the easy ones; and no decoy that copies the
// picture of one of the scene's items.
//
// The builder places by the same numbers; the checker reports each broken rule on one line
// naming the item and, for the interface, the aspect class.
#pragma once

#include "tools/content/Image.h"
#include "tools/content/SceneDocument.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vellmoor::content {

/// A picture drawn over an item, its lower-left corner at (X, Y) in scene units.
struct Cover {
    const Image* Picture = nullptr;
    float X = 0, Y = 0;
};

class SceneRules final {
public:
    static constexpr float MIN_ASPECT = 1.8f;
    static constexpr int MAX_SIDE = 4096;
    static constexpr float MAX_UNDER_INTERFACE = 0.05f;
    /// An item's long side on a 1920 × 1080 screen at the default zoom, in pixels.
    static constexpr float MIN_ITEM_PIXELS = 40.0f, MAX_ITEM_PIXELS = 120.0f;
    /// A partly hidden item has this share of its shape behind what is drawn above it.
    static constexpr float MIN_HIDDEN = 0.10f, MAX_HIDDEN = 0.40f;
    /// Of every pool, at least this share of the items is partly hidden.
    static constexpr float PARTLY_HIDDEN_SHARE = 1.0f / 3.0f;
    /// Alpha above which a pixel of a picture counts as drawn (as for the hit polygons).
    static constexpr std::uint8_t OPAQUE = 64;

    using PictureLookup = std::function<const Image*(const std::string& entry)>;

    /// Every broken rule, one line each; pictures are looked up by bundle entry.
    static std::vector<std::string> Check(const SceneDocument& doc, const PictureLookup& picture);

    /// The share of the points (scene units) that a cover's opaque pixels lie over.
    static float HiddenShare(const std::vector<Point>& points, const std::vector<Cover>& covers);
    /// Scene units per pixel of a 1920 × 1080 screen at the default zoom.
    static float UnitsPerPixel(int sceneHeight) { return static_cast<float>(sceneHeight) / 1080.0f; }
    /// The hit polygon of an item placed at (x, y), in scene units.
    static std::vector<Point> Placed(const std::vector<Point>& polygon, float x, float y);
};

}  // namespace vellmoor::content
