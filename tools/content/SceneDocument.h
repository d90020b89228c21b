// The scene template a bundle carries as "scene.json" (format described in SCENE_FORMAT.md):
// what the builder writes, and what the checker and the preview read back. Reading is strict
// about shape (a wrong type is an error naming the field) so that a broken bundle is reported
// instead of half-loaded.
#pragma once

#include "tools/content/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace vellmoor::content {

struct SceneSprite {
    std::string Name;  // scene object name; a hidden item's carries its pool
    std::string Sprite;  // entry of the bundle
    int X = 0, Y = 0;  // lower-left corner in scene units, y up
    float Rotation = 0.0f;
    float Scale = 1.0f;
    int Order = 0;
    /// What the picture shows ("🍎", or a drawn kind's look-alike), so that a decoy can be told
    /// from a copy of an item; "" when unknown.
    std::string Picture;
};

struct SceneHiddenItem {
    SceneSprite Object;
    std::string ItemName;
    std::vector<Point> Polygon;  // sprite-local pixels, origin lower-left
    std::string Companion;  // name of a patch item, or empty
    bool IsClosed = false;
    int StandardGroup = -1, BombGroup = -1, SilhouetteDiff = -1, SilhouetteLayout = -1;
};

struct SceneDocument {
    static constexpr int FORMAT = 1;

    int Format = FORMAT;
    std::string Name;
    int SceneWidth = 0, SceneHeight = 0;
    std::string BackdropSprite;
    std::vector<Point> BackdropPolygon;
    std::vector<SceneHiddenItem> HiddenItems;
    std::vector<SceneSprite> PassiveItems;
    std::vector<SceneSprite> PatchItems;

    std::string ToJson() const;
    /// The document, or nothing with error set to the first problem found.
    static std::optional<SceneDocument> FromJson(const std::string& text, std::string& error);

    /// The game's pool rule: every hidden item whose object name, lower-cased, contains the
    /// pattern of the mode ("_silhouette_{d}_{l}" or "_item01_diff{d}_layout_{l}").
    std::vector<const SceneHiddenItem*> Pool(bool silhouette, int diff, int layout) const;
};

/// The pattern the game searches object names for.
std::string PoolPattern(bool silhouette, int diff, int layout);

}  // namespace vellmoor::content
