// Tweens: one box per ease racing across the window and back (a yoyo loop for ever), the ease's
// name beside it; below, a sequence that moves, grows and fades one box in turn, then starts
// over. Everything is driven by the World's TweenManager in its tween phase of each frame.
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "sandbox/support/Sandbox.h"

#include <utility>

namespace {

using engine::Color;
using engine::Ease;

constexpr std::pair<Ease, const char*> EASES[] = {
    {Ease::Linear, "Linear"},       {Ease::InOutSine, "InOutSine"}, {Ease::OutQuad, "OutQuad"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::OutBack, "OutBack"},   {Ease::InOutBack, "InOutBack"},
};

void build(engine::World& world) {
    engine::GameObject& canvas = sandbox::Canvas(world);
    float y = -40.0f;
    for (const auto& [ease, name] : EASES) {
        sandbox::Label(world, name, canvas, {0, 1}, {20, y}, {220, 50}, name);
        auto& box = sandbox::Box(world, std::string(name) + "Box", canvas, {0, 1}, {250, y}, {50, 50},
                                 Color::FromHex(0x4cc9f0));
        world.Tweens()
            .AnchorPos(*box.Owner().GetComponent<engine::RectTransform>(), {1200, y}, 2.0f)
            .SetEase(ease)
            .SetLoops(-1, engine::LoopType::Yoyo);
        y -= 80.0f;
    }

    sandbox::Label(world, "SequenceLabel", canvas, {0, 1}, {20, y}, {220, 50}, "Sequence");
    auto& box = sandbox::Box(world, "SequenceBox", canvas, {0, 1}, {250, y}, {50, 50}, Color::FromHex(0xf72585));
    auto& rect = *box.Owner().GetComponent<engine::RectTransform>();
    engine::TweenManager& tweens = world.Tweens();
    tweens.CreateSequence()
        .Append(tweens.AnchorPos(rect, {700, y}, 1.0f).SetEase(Ease::InOutSine))
        .Append(tweens.Size(rect, {120, 120}, 0.5f).SetEase(Ease::OutBack))
        .Append(tweens.Fade(box, 0.2f, 0.5f))
        .AppendInterval(0.5f)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace

int main(int argc, char** argv) { return sandbox::RunInWindow(argc, argv, "sandbox: tweens", build); }
