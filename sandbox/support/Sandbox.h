// What the sandbox programs share: a window that runs the World a program builds, and the few
// interface pieces most of them lay out. A number on the command line makes the window quit
// after that many frames, so every program can be smoke-run under SDL's dummy video driver.
#pragma once

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <string>

namespace sandbox {

inline int RunInWindow(int argc, char** argv, const char* title, const engine::SdlWindow::Builder& build) {
    engine::SdlWindow::Options options;
    options.Title = title;
    if (argc > 1) {
        const long frames = std::strtol(argv[1], nullptr, 10);
        options.QuitWhen = [frames](engine::World& world) { return world.GetTime().FrameCount() >= frames; };
    }
    return engine::SdlWindow::Run(options, build);
}

/// A screen-space canvas laid out for 1280 × 720, following the screen's height.
inline engine::GameObject& Canvas(engine::World& world) {
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({1280, 720});
    scaler.SetMatchWidthOrHeight(1.0f);
    return canvas;
}

/// An element of parent anchored (and pivoted) at anchor, at position from it, of size.
inline engine::RectTransform& Element(engine::World& world, const std::string& name, engine::GameObject& parent,
                                      engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    auto& rect = world.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

/// A flat-coloured rectangle.
inline engine::Image& Box(engine::World& world, const std::string& name, engine::GameObject& parent,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    auto& image = Element(world, name, parent, anchor, position, size).Owner().AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

/// A white label.
inline engine::Text& Label(engine::World& world, const std::string& name, engine::GameObject& parent,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& text,
                           float fontSize = 26.0f) {
    auto& label = Element(world, name, parent, anchor, position, size).Owner().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(engine::Color::White());
    return label;
}

}  // namespace sandbox
