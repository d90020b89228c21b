// Draws a scene bundle the way the game's camera shows it, for looking at the art without the
// game: the backdrop and every sprite in order, seen through a view of the scene whose height is
// SceneHeight ÷ zoom, scaled into the output picture. Optionally outlines the hit polygons of
// one pool or of every pool (each in its colour), to check that the traced shapes fit their
// pictures, and shades where the interface can lie over the scene at the default zoom for each
// aspect class, to see that the items keep clear of it.
#pragma once

#include "tools/content/Image.h"
#include "tools/content/Package.h"

#include <optional>
#include <string>

namespace vellmoor::content {

struct PreviewOptions {
    float Zoom = 1.0f;
    std::optional<Point> Centre;  // scene point at the middle of the view; the scene's centre if absent
    int Width = 1280, Height = 960;
    std::string MarkPool;  // e.g. "_item01_diff2_layout_1": outline the matching items' polygons
    bool AllPools = false;  // outline every item, a colour per pool
    bool Bands = false;     // shade the interface bands of every aspect class
    bool Whole = false;     // the output takes the scene's shape, so the whole scene shows at zoom 1
};

class ScenePreview final {
public:
    /// The picture, or nothing with error set when the bundle is missing or broken.
    static std::optional<Image> Render(const Package& package, const std::string& sceneName, const PreviewOptions& options,
                                       std::string& error);
};

}  // namespace vellmoor::content
