// Pointer routing: where a tap goes. Two shapes in the scene (hit through the camera) and an
// interface panel over part of them: a tap on the panel goes to the panel's button and never to
// the shape below it, since the interface is hit first; a tap beside the panel reaches the
// shape. The shapes take drags as well. Each receiver counts what it got in the top line.
#include "engine/core/Component.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "sandbox/support/Sandbox.h"

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vec2;

constexpr float SIDE = 220.0f;

// What the receivers got, shown in the top line.
struct Tally final : engine::Component {
    engine::Text* Line = nullptr;
    int ShapeTaps[2] = {0, 0};
    int Drags = 0;
    int ButtonTaps = 0;
    void Show() const {
        Line->SetText("left shape: " + std::to_string(ShapeTaps[0]) + "   right shape: " +
                      std::to_string(ShapeTaps[1]) + "   drags: " + std::to_string(Drags) +
                      "   button: " + std::to_string(ButtonTaps));
    }
};

class Shape final : public engine::Component, public engine::IPointerClickHandler, public engine::IDragHandler {
public:
    Shape(Tally& tally, int index) : mTally(tally), mIndex(index) {}
    void OnPointerClick(const engine::PointerEventData&) override {
        ++mTally.ShapeTaps[mIndex];
        mTally.Show();
    }
    void OnDrag(const engine::PointerEventData& event) override {
        Owner().GetTransform().SetPosition(Owner().GetTransform().Position() + engine::Vec3{event.Delta, 0.0f});
        ++mTally.Drags;
        mTally.Show();
    }

private:
    Tally& mTally;
    int mIndex;
};

std::shared_ptr<engine::Texture> whiteSquare() {
    const int side = static_cast<int>(SIDE);
    return engine::Texture::FromPixels("square", side, side,
                                       engine::Texture::Bytes(static_cast<std::size_t>(side * side * 4), 0xff));
}

void build(engine::World& world) {
    Tally& tally = world.CreateObject("Tally").AddComponent<Tally>();
    engine::GameObject& cameraObject = world.CreateObject("MainCamera");
    cameraObject.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(360);
    camera.SetBackgroundColor(Color::FromHex(0x1b263b));

    const auto texture = whiteSquare();
    const float h = SIDE / 2.0f;
    const std::vector<Vec2> square = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    const Color colors[] = {Color::FromHex(0xe63946), Color::FromHex(0x2a9d8f)};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& shape = world.CreateObject(i == 0 ? "LeftShape" : "RightShape");
        shape.GetTransform().SetPosition({i == 0 ? -250.0f : 250.0f, 0, 0});
        shape.AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(texture)).SetColor(colors[i]);
        shape.AddComponent<engine::PolygonCollider2D>(square);
        shape.AddComponent<Shape>(tally, i);
    }

    engine::GameObject& canvas = sandbox::Canvas(world);
    tally.Line = &sandbox::Label(world, "Tally", canvas, {0.5f, 1}, {0, -20}, {1200, 50}, "");
    tally.Line->SetAlignment(engine::TextAlignment::MiddleCenter);
    tally.Show();
    // Over the left half of the right shape: taps there stop at the panel.
    auto& panel = sandbox::Box(world, "Panel", canvas, {0.5f, 0.5f}, {160, 0}, {260, 420}, Color::FromHex(0x000000, 0.6f));
    auto& buttonBox = sandbox::Box(world, "Button", panel.Owner(), {0.5f, 0.5f}, {0, -120}, {200, 80},
                                   Color::FromHex(0xffb703));
    auto& button = buttonBox.Owner().AddComponent<engine::Button>();
    button.OnClickEvent.Add(&tally, &tally, [&tally] {
        ++tally.ButtonTaps;
        tally.Show();
    });
    sandbox::Label(world, "Hint", panel.Owner(), {0.5f, 0.5f}, {0, 60}, {240, 200},
                   "Taps on this panel never reach the shape under it", 22.0f);
}

}  // namespace

int main(int argc, char** argv) { return sandbox::RunInWindow(argc, argv, "sandbox: pointer routing", build); }
