// Building a frame's draw list: 500 sprites seen through a panning camera (a third of them off
// screen, so culling is measured too) plus a HUD canvas of 40 images and 10 texts.
#include "bench/BenchMain.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int SPRITES = 500;

// Each benchmark builds its own Scene before the timed loop, so creating the objects is not
// measured. Positions, rotations and orders come from the loop index alone, so every run sees the
// same scene.
struct Scene {
    World world;
    // Points at a component of an object in world, so it is valid only as long as that object
    // exists.
    Camera* camera = nullptr;

    Scene() {
        world.Static<Screen>().Set(1280, 720);
        auto texture = Texture::FromPixels("atlas", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
        auto sprite = Sprite::Create(texture, {0, 0, 32, 32});
        GameObject& cam = world.CreateObject("camera");
        cam.GetTransform().SetPosition({1024, 768, -10});
        camera = &cam.AddComponent<Camera>();
        camera->SetOrthographicSize(500);
        GameObject& root = world.CreateObject("scene");
        for (int i = 0; i < SPRITES; ++i) {
            GameObject& o = world.CreateObject("item", &root);
            // Multiplying by 37 and 53 before the modulo scatters neighbours without a random
            // generator: item 100 lands at x = 3700 % 3000 = 700, y = 5300 % 1536 = 692, z = 2.
            o.GetTransform().SetPosition({float(i * 37 % 3000), float(i * 53 % 1536), float(i % 7)});
            o.GetTransform().SetLocalRotation(float(i * 13 % 360));
            auto& r = o.AddComponent<SpriteRenderer>(sprite);
            r.SetSortingOrder(i % 5);
        }
        GameObject& canvas = world.CreateObject("hud");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({1920, 1080});
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 50; ++i) {
            GameObject& o = world.CreateObject("widget", &canvas);
            auto& rt = o.AddComponent<RectTransform>();
            rt.SetAnchors({0, 1}, {0, 1});
            rt.SetSizeDelta({80, 40});
            // Ten columns by five rows, 90 × 60 apart, so the 80 × 40 widgets do not overlap; the
            // last one, 49, sits at (860, -290).
            rt.SetAnchoredPosition({float(50 + (i % 10) * 90), float(-50 - (i / 10) * 60)});
            // True for 4, 9, 14 and so on up to 49, which makes 10 texts and leaves 40 images.
            if (i % 5 == 4) {
                o.AddComponent<Text>().SetText("1234");
            } else {
                o.AddComponent<Image>().SetSprite(sprite);
            }
        }
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    Scene scene;
    DrawListBuilder builder;
    float x = 1024;
    std::size_t commands = 0;
    for (auto _ : state) {
        // The camera climbs to 1401, then jumps back to 700, so the pan repeats every 702 frames.
        x = x > 1400 ? 700 : x + 1;  // a pan: every frame differs
        scene.camera->GetTransform().SetPosition({x, 768, -10});
        const DrawList& list = builder.Build(scene.world);
        // Overwritten each frame: the counter reports the last frame's commands, not an average,
        // and so depends on where the pan stopped.
        commands = list.Commands.size();
        benchmark::DoNotOptimize(list.Revision());
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The camera stays put and the world is not stepped, so every build after the first sees an
// unchanged scene.
void BM_BuildStillDrawList(benchmark::State& state) {
    Scene scene;
    DrawListBuilder builder;
    for (auto _ : state) benchmark::DoNotOptimize(builder.Build(scene.world).Revision());
}
BENCHMARK(BM_BuildStillDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

VELLMOOR_BENCH_MAIN("Building one frame's draw list of 500 panned sprites and a 40-image HUD; read Time per frame (the budget of a 60 fps frame is 16.7 ms).")
