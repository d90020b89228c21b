/*
 * Renders a scene bundle to a picture in two stages. The backdrop, the sprites, the interface
 * bands and the polygon outlines are first painted in that order onto one full-size image, and the
 * requested view is then sampled from it. Scene coordinates run upwards while image rows run
 * downwards, so each painting step flips y with SceneHeight. A sprite or backdrop that cannot be
 * read ends the render with an error.
 */
#include "tools/content/ScenePreview.h"

#include "engine/text/AsciiCase.h"
#include "tools/content/InterfaceBands.h"
#include "tools/content/Png.h"
#include "tools/content/SceneBundle.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace vellmoor::content {

std::optional<Image> ScenePreview::Render(const Package& package, const std::string& sceneName, const PreviewOptions& options,
                                          std::string& error) {
    auto bundle = SceneBundle::Load(package, sceneName, error);
    if (!bundle) return std::nullopt;
    const SceneDocument* doc = &bundle->Document;
    auto picture = [&](const std::string& name) -> std::optional<Image> {
        auto it = bundle->Files.find(name);
        if (it == bundle->Files.end()) return std::nullopt;
        return DecodePng(it->second);
    };

    // Compose the scene at full size first (top-down rows), then sample the view from it.
    auto backdrop = picture(doc->BackdropSprite);
    if (!backdrop) {
        error = "the bundle has no readable " + doc->BackdropSprite;
        return std::nullopt;
    }
    // The canvas keeps the backdrop's own pixel size, while the flips below use SceneHeight; the
    // two line up when the backdrop is that many rows tall.
    Image scene = std::move(*backdrop);
    struct Sprite {
        const SceneSprite* S;
        const SceneHiddenItem* Hidden;
    };
    std::vector<Sprite> sprites;
    for (const auto& h : doc->HiddenItems) sprites.push_back({&h.Object, &h});
    for (const auto& s : doc->PassiveItems) sprites.push_back({&s, nullptr});
    for (const auto& s : doc->PatchItems) sprites.push_back({&s, nullptr});
    // Stability matters: with equal Order, hidden items stay below passive ones and those below
    // patches, as pushed above.
    std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.S->Order < b.S->Order; });
    for (const Sprite& s : sprites) {
        auto img = picture(s.S->Sprite);
        if (!img) {
            error = "the bundle has no readable " + s.S->Sprite;
            return std::nullopt;
        }
        // Draw gets the top row. With SceneHeight 1080, Y 100 and a picture 50 tall that is 930,
        // which puts the lower edge at 980 = 1080 - 100.
        scene.Draw(*img, s.S->X, doc->SceneHeight - s.S->Y - img->Height());
    }
    if (options.Bands) {
        static constexpr Rgba SHADES[] = {{255, 60, 60, 70}, {60, 120, 255, 70}, {255, 200, 40, 70}};
        std::size_t k = 0;
        for (const AspectClass& aspect : InterfaceBands::Classes()) {
            const Rgba shade = SHADES[k++ % std::size(SHADES)];
            for (const SceneBox& b : InterfaceBands(aspect, doc->SceneWidth, doc->SceneHeight).Swept()) {
                scene.FillRect(b.X0, doc->SceneHeight - b.Y1, b.X1, doc->SceneHeight - b.Y0, shade);
            }
        }
    }
    static constexpr Rgba POOL_COLOURS[] = {{255, 0, 255, 255}, {0, 230, 255, 255}, {255, 140, 0, 255}, {80, 255, 80, 255},
                                            {255, 40, 40, 255}, {255, 255, 0, 255}, {255, 255, 255, 255}, {40, 80, 255, 255}};
    std::map<std::string, Rgba> poolColour;
    for (const Sprite& s : sprites) {
        if (!s.Hidden) continue;
        const std::string name = engine::ToLowerAscii(s.S->Name);
        Rgba colour = POOL_COLOURS[0];
        if (options.AllPools) {
            // npos is the largest value, so min yields the marker that was found, or npos if
            // neither was.
            const auto at = std::min(name.find("_item01_"), name.find("_silhouette_"));
            const std::string pool = at == std::string::npos ? "" : name.substr(at);
            // A new pool takes the colour at the current map size; for a known one emplace inserts
            // nothing and returns its earlier colour. The ninth pool starts over at the first
            // colour.
            colour = poolColour.emplace(pool, POOL_COLOURS[poolColour.size() % std::size(POOL_COLOURS)]).first->second;
        } else if (options.MarkPool.empty() || name.find(engine::ToLowerAscii(options.MarkPool)) == std::string::npos) {
            continue;
        }
        const auto& poly = s.Hidden->Polygon;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Point& a = poly[i];
            // The modulo joins the last point back to the first.
            const Point& b = poly[(i + 1) % poly.size()];
            float top = static_cast<float>(doc->SceneHeight - s.S->Y);
            scene.Line({s.S->X + a.X, top - a.Y}, {s.S->X + b.X, top - b.Y}, 3, colour);
        }
    }

    Point centre = options.Centre.value_or(Point{doc->SceneWidth * 0.5f, doc->SceneHeight * 0.5f});
    float zoom = std::max(options.Zoom, 0.1f);
    // For a 1920 × 1080 scene and Width 1280 the whole-scene height is 720.
    const int height = options.Whole ? options.Width * doc->SceneHeight / std::max(1, doc->SceneWidth) : options.Height;
    float viewH = doc->SceneHeight / zoom, unitsPerPixel = viewH / height;
    // With SceneHeight 1080, zoom 2 and centre Y 540, viewH is 540 and top is 1080 - (540 + 270) =
    // 270.
    float left = centre.X - options.Width * unitsPerPixel * 0.5f, top = doc->SceneHeight - (centre.Y + viewH * 0.5f);
    Image out(options.Width, height, Rgba{0, 0, 0, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < options.Width; ++x) {
            // Samples at pixel centres. floor turns -0.3 into -1, which is skipped below and stays
            // black; a bare cast would give 0 and smear the edge.
            int sx = static_cast<int>(std::floor(left + (x + 0.5f) * unitsPerPixel));
            int sy = static_cast<int>(std::floor(top + (y + 0.5f) * unitsPerPixel));
            if (sx < 0 || sy < 0 || sx >= scene.Width() || sy >= scene.Height()) continue;
            out.At(x, y) = scene.At(sx, sy);
            out.At(x, y).A = 255;
        }
    }
    return out;
}

}  // namespace vellmoor::content
