// Draw lists: what a frame hands the backend. A World with a camera, a sprite and an interface
// canvas is stepped without a window; DrawListBuilder turns it into passes (the camera, then the
// canvas) of commands with screen-space bounds, which this program prints. A frame that shows
// the same thing keeps the list's revision, so a backend can skip redrawing it; moving the sprite
// bumps it.
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "sandbox/support/Sandbox.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using engine::Color;

const char* kindOf(engine::DrawCommand::Kind kind) {
    switch (kind) {
        case engine::DrawCommand::Kind::Sprite: return "sprite";
        case engine::DrawCommand::Kind::Image: return "image";
        case engine::DrawCommand::Kind::Text: return "text";
    }
    return "?";
}

void print(const char* title, const engine::DrawList& list) {
    std::printf("%s: revision %llu, %zu passes, %zu commands\n", title, static_cast<unsigned long long>(list.Revision()),
                list.Passes.size(), list.Commands.size());
    for (const engine::DrawPass& pass : list.Passes) {
        std::printf("  %s pass, viewport %.0f×%.0f%s\n", pass.Type == engine::DrawPass::Kind::Camera ? "camera" : "canvas",
                    pass.Viewport.Width, pass.Viewport.Height, pass.ClearViewport ? ", cleared" : "");
        for (std::uint32_t i = pass.FirstCommand; i < pass.FirstCommand + pass.CommandCount; ++i) {
            const engine::DrawCommand& c = list.Commands[i];
            std::printf("    %-6s at (%.0f, %.0f) size %.0f×%.0f%s\n", kindOf(c.Type), c.Bounds.X, c.Bounds.Y,
                        c.Bounds.Width, c.Bounds.Height,
                        c.Type == engine::DrawCommand::Kind::Text ? (" \"" + list.Texts[c.TextIndex].Content + "\"").c_str()
                                                                    : "");
        }
    }
}

}  // namespace

int main() {
    engine::World world(std::make_unique<engine::ManualClock>());
    world.Static<engine::Screen>().Set(1280, 720);

    engine::GameObject& cameraObject = world.CreateObject("MainCamera");
    cameraObject.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(360);
    engine::GameObject& sprite = world.CreateObject("Sprite");
    sprite.AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(
        engine::Texture::FromPixels("white", 64, 64, engine::Texture::Bytes(64 * 64 * 4, 0xff))));

    engine::GameObject& canvas = sandbox::Canvas(world);
    sandbox::Box(world, "Panel", canvas, {0, 1}, {20, -20}, {300, 80}, Color::FromHex(0x264653));
    sandbox::Label(world, "Title", canvas, {0, 1}, {40, -35}, {260, 50}, "Draw lists");

    engine::DrawListBuilder builder;
    world.Step(1.0f / 60.0f);
    print("first frame", builder.Build(world));
    world.Step(1.0f / 60.0f);
    print("the same frame again", builder.Build(world));
    sprite.GetTransform().SetPosition({100, 50, 0});
    world.Step(1.0f / 60.0f);
    print("the sprite moved", builder.Build(world));
    return 0;
}
