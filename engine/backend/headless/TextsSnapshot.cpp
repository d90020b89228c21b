/*
 * Builds a JSON list of the visible texts by walking the root canvases in drawing order, which
 * becomes the order of the list. Emptiness and opacity are tested before the text is laid out,
 * since the layout is needed only for the final content and for the area compared with the screen.
 * What passes is copied into the list.
 */
#include "engine/backend/headless/TextsSnapshot.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Climbs from the object to its root, so each parent's name goes in front.
std::string pathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* parent = object.GetTransform().Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Owner().Name() + "/" + path;
    }
    return path;
}

std::string hex(Color c) {
    // Channels outside 0 to 1 are clamped to fit a byte; 0.5 gives 127.5, rounded to 128, hex 80.
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.R), byte(c.G), byte(c.B));
}

}  // namespace

nlohmann::json TextsSnapshot::Section(World& world) {
    const Screen& screen = world.Static<Screen>();
    const Rect onScreen{0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    nlohmann::json texts = nlohmann::json::array();
    for (const Canvas* canvas : Canvas::RootsInDrawOrder(world)) {
        CanvasWalker::Walk(*canvas, [&](const Graphic& graphic, const Affine2& map, const Rect& rect,
                                        const CanvasWalker::GroupState& state) {
            const auto* text = dynamic_cast<const Text*>(&graphic);
            if (text == nullptr || text->GetText().empty()) return;
            const Color own = text->GetColor();
            const Color tint = text->StateTint();
            const Color color{own.R * tint.R, own.G * tint.G, own.B * tint.B, own.A * tint.A};
            // The groups' alpha decides whether the text counts, but does not enter the colour
            // reported.
            if (color.A * state.Alpha <= 0.0f) return;
            const Text::Placement placement = text->Place(map, rect);
            if (placement.Content.empty()) return;
            const Rect& area = placement.Area;
            // Touching an edge is not enough: an area ending exactly at x = 0 is off the screen.
            if (area.XMax() <= onScreen.X || area.X >= onScreen.XMax() || area.YMax() <= onScreen.Y ||
                area.Y >= onScreen.YMax()) {
                return;
            }
            nlohmann::json entry = {{"path", pathOf(text->Owner())}, {"text", std::string(placement.Content)}};
            if (placement.Fits) entry["fits"] = *placement.Fits;
            entry["color"] = hex(color);
            texts.push_back(std::move(entry));
        });
    }
    return texts;
}

}  // namespace engine
