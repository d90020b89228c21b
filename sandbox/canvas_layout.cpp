// Canvas layout: how interface elements follow the window. The canvas is laid out for 1280 × 720
// and scales with the window's height; a corner box keeps its corner, a bar stretched across the
// top keeps its margins at any width, the centre panel keeps the middle, and its children are
// anchored inside it. Resize the window (or start it at 4:3 and 20:9) to watch them.
#include "sandbox/support/Sandbox.h"

namespace {

using engine::Color;
using engine::Vec2;

void build(engine::World& world) {
    engine::GameObject& canvas = sandbox::Canvas(world);

    // Stretched along the top with 20-unit margins: its width follows the window's.
    auto& bar = world.CreateObject("TopBar", &canvas).AddComponent<engine::RectTransform>();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsetMin({20, -90});
    bar.SetOffsetMax({-20, -20});
    bar.Owner().AddComponent<engine::Image>().SetColor(Color::FromHex(0x264653));
    sandbox::Label(world, "BarText", bar.Owner(), {0.5f, 0.5f}, {}, {600, 60}, "stretched between the top corners")
        .SetAlignment(engine::TextAlignment::MiddleCenter);

    const Vec2 corners[] = {{0, 0}, {1, 0}};
    for (const Vec2 corner : corners) {
        auto& box = sandbox::Box(world, corner.X == 0 ? "LowerLeft" : "LowerRight", canvas, corner,
                                 {corner.X == 0 ? 20.0f : -20.0f, 20}, {220, 120}, Color::FromHex(0xe76f51));
        sandbox::Label(world, "Text", box.Owner(), {0.5f, 0.5f}, {}, {200, 100}, "keeps its corner", 22.0f)
            .SetAlignment(engine::TextAlignment::MiddleCenter);
    }

    auto& panel = sandbox::Box(world, "Panel", canvas, {0.5f, 0.5f}, {}, {520, 340}, Color::FromHex(0xe9c46a));
    const Vec2 inner[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    for (const Vec2 anchor : inner) {
        sandbox::Box(world, "Pin", panel.Owner(), anchor, {}, {60, 60}, Color::FromHex(0x2a9d8f));
    }
    sandbox::Label(world, "PanelText", panel.Owner(), {0.5f, 0}, {0, 70}, {400, 60}, "anchored inside the panel", 24.0f)
        .SetColor(Color::FromHex(0x1d3557));
}

}  // namespace

int main(int argc, char** argv) { return sandbox::RunInWindow(argc, argv, "sandbox: canvas layout", build); }
