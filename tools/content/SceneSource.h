// A crime scene's source: the small JSON room description under assets/scenes/ from which the
// builder paints the room and places its objects, and the shared catalogue of item pictures.
//
// Rectangles are scene units with the origin at the lower-left corner and y up: [x, y, w, h].
#pragma once

#include "tools/content/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace vellmoor::content {

struct FurnitureSpec {
    std::string Kind;  // window, door, painting, shelf, table, cabinet, counter, bed, sofa, rug, lamp, clock, fireplace
    float X = 0, Y = 0, W = 0, H = 0;
    Rgba Color{120, 80, 50, 255};
    Rgba Accent{200, 170, 120, 255};
    int Shelves = 3;
};

struct LightSpec {
    float X = 0, Y = 0, Radius = 800, Strength = 0.4f;
    Rgba Color{255, 240, 210, 255};
};

struct SceneSource {
    std::string Name;
    int Width = 2048, Height = 1536;
    float FloorLine = 520;  // where the wall meets the floor
    Rgba WallColor{200, 180, 150, 255}, WallAccent{180, 160, 130, 255};
    std::string WallPattern = "plain";  // plain, stripes, panels, bricks, tiles
    Rgba FloorColor{120, 80, 50, 255}, FloorAccent{100, 65, 40, 255};
    std::string FloorPattern = "planks";  // planks, checker, carpet, stone
    float Ambient = 0.75f;
    std::vector<LightSpec> Lights;
    std::vector<FurnitureSpec> Furniture;
    std::vector<std::string> Tags;  // catalogue tags that suit the room

    /// The source, or nothing with error set (naming the field) when the text is not one.
    static std::optional<SceneSource> FromJson(const std::string& text, std::string& error);
};

struct CatalogueItem {
    std::string Name;
    std::string Emoji;
    std::vector<std::string> Tags;
};

struct Catalogue {
    std::vector<CatalogueItem> Items;  // hidden-item pictures
    std::vector<std::string> Clutter;  // emoji used only as decoration

    static std::optional<Catalogue> FromJson(const std::string& text, std::string& error);
};

}  // namespace vellmoor::content
