/*
 * Renders a square view of the scene first and then lays the scaled magnifier over that picture,
 * so a failure in either step returns nothing and no half-made icon.
 */
#include "tools/content/AppIcon.h"

#include "tools/content/Png.h"
#include "tools/content/ScenePreview.h"

namespace vellmoor::content {

namespace {

constexpr const char* MAGNIFIER = "ui/hint.png";
// The magnifier's share of the icon's side, and the margin it keeps from the edges.
constexpr float MAGNIFIER_SIDE = 0.5f;
constexpr float MARGIN = 0.06f;

}  // namespace

std::optional<Image> AppIcon::Paint(const Package& package, int size, std::string& error) {
    PreviewOptions view;
    view.Zoom = ZOOM;
    view.Width = size;
    view.Height = size;
    std::optional<Image> icon = ScenePreview::Render(package, SCENE, view, error);
    if (!icon) return std::nullopt;
    const auto bytes = package.Read(MAGNIFIER);
    std::optional<Image> magnifier = bytes ? DecodePng(*bytes) : std::nullopt;
    if (!magnifier) {
        error = std::string("no picture ") + MAGNIFIER + " in " + package.Location();
        return std::nullopt;
    }
    // The width alone sets the scale: at size 512 a picture 128 wide is scaled by 256 / 128 = 2.
    const Image lens = magnifier->Transformed(MAGNIFIER_SIDE * size / magnifier->Width(), 0.0f);
    // The margin is cut to whole pixels: at size 512, 30.72 becomes 30 and edge is 482.
    const int edge = size - static_cast<int>(MARGIN * size);
    icon->Draw(lens, edge - lens.Width(), edge - lens.Height());
    return icon;
}

}  // namespace vellmoor::content
