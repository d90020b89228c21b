#include "src/ui/InternetPanelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/InternetChecker.h"
#include "src/ui/LayoutKit.h"

namespace vellmoor::ui {

namespace {

constexpr engine::Vec2 TOP{0.5f, 1.0f};
// Just below the screen's top edge, over the HUD's top bar.
constexpr float TOP_MARGIN = 24.0f;
// Two lines of the longest warning fit (the Russian one needs them on a 4:3 screen).
constexpr float FONT_SIZE = 36.0f;
constexpr float TEXT_INSET = 70.0f;

}  // namespace

void InternetPanelLayout::Build(engine::World& world, engine::GameObject& canvas, content::InternetChecker& checker) {
    engine::RectTransform& panel =
        LayoutKit::Element(world, PANEL, canvas, TOP, {0.0f, -TOP_MARGIN - 0.5f * SIZE.Y}, SIZE);
    LayoutKit::PanelImage(panel.Owner()).SetRaycastTarget(false);
    engine::Text& text = LayoutKit::InkLabel(world, "checkConnectionPanelText", panel.Owner(), {0.5f, 0.5f},
                                             {0.0f, 0.0f}, {SIZE.X - TEXT_INSET, SIZE.Y - TEXT_INSET / 2.0f}, FONT_SIZE);
    text.SetRaycastTarget(false);
    checker.checkConnectionPanel = &panel;
    checker.checkConnectionPanelText = &text;
}

}  // namespace vellmoor::ui
