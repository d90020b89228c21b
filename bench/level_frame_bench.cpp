// One frame of a level in play: a 2048 × 1536 scene with 60 hidden items (5 in search), the
// scene camera panning back and forth under one finger, the bomb countdown running and the draw
// list built. Pictures carry only their PNG headers: a headless frame never decodes pixels.
#include "bench/BenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/SceneTemplateReader.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

// Makes 33 bytes with no image data after them, so the result suits only code that reads a
// picture's size and goes no further.
std::vector<std::uint8_t> pngHeader(int w, int h) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int v : {w, h}) {
        // PNG stores width, then height, each with the highest byte first: 2048 becomes 0, 0, 8,
        // 0.
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}

std::string sceneJson() {
    std::string items;
    for (int i = 0; i < 60; ++i) {
        // Items 0 to 4 get diff1 in their names and the others diff2 to diff4; item 5, for
        // example, gets 2 + 5 % 3 = 4.
        const int pool = i < 5 ? 1 : 2 + i % 3;
        // Doubled braces are fmt's escape for literal ones. The first argument puts a comma before
        // each item but the first, which keeps the list valid JSON. Positions form a 10 × 6 grid
        // ending at (1770, 1230), inside the scene, and the 60 items share eight sprite names.
        items += fmt::format(
            R"({}{{"ObjectName": "bench_{}_item01_diff{}_layout_1", "itemName": "item{}", "Sprite": "items/{}.png",
                "Position": [{}, {}], "Order": {}, "Polygon": [[0,0],[60,0],[60,60],[0,60]]}})",
            i == 0 ? "" : ",", i, pool, i, i % 8, 60 + (i % 10) * 190, 80 + (i / 10) * 230, 10 + i);
    }
    return fmt::format(R"({{"Format": 1, "Name": "Bench", "SceneWidth": 2048, "SceneHeight": 1536,
        "Backdrop": {{"Sprite": "backdrop.png", "Polygon": [[0,0],[2048,0],[2048,1536],[0,1536]]}},
        "HiddenItems": [{}]}})",
                       items);
}

void BM_LevelFrame(benchmark::State& state) {
    engine::Log::SetConsole(nullptr);
    engine::World world;
    world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
    engine::Screen::Current().Set(1280, 720);
    std::string error;
    const auto scene = vellmoor::gameplay::SceneTemplateReader::ReadText(
        sceneJson(),
        [](const std::string& entry) {
            // Every name gets an answer, so no sprite counts as missing; the 60 × 60 size matches
            // the items' polygons.
            return std::optional(entry == "backdrop.png" ? pngHeader(2048, 1536) : pngHeader(60, 60));
        },
        error);
    // SkipWithError does not leave the function, so the return is needed before scene is
    // dereferenced below.
    if (!scene) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& cameraObject = world.CreateObject("HogCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& root = world.Instantiate(*scene);
    auto* manager = root.GetComponent<vellmoor::gameplay::HOGameSceneManager>();
    manager->InitForGame("bomb", 1, 1, 100000, -1, false, &camera, "");
    // A static setting, not one of this manager; it is switched on before the touches below are
    // sent.
    vellmoor::gameplay::HOGameSceneManager::SetCanInput(true);
    manager->StartGame(false);
    world.Step(1.0f / 60.0f);
    // Zoom in so that the finger can pan both ways.
    auto& input = world.GetInput();
    // The fingers start 80 pixels apart and end 480 apart, around the unmoved middle of the 1280 ×
    // 720 screen. A step after each stage lets the world see press, move and release in separate
    // frames.
    input.TouchDown(0, {600.0f, 360.0f});
    input.TouchDown(1, {680.0f, 360.0f});
    world.Step(1.0f / 60.0f);
    input.TouchMove(0, {400.0f, 360.0f});
    input.TouchMove(1, {880.0f, 360.0f});
    world.Step(1.0f / 60.0f);
    input.TouchUp(0, {400.0f, 360.0f});
    input.TouchUp(1, {880.0f, 360.0f});
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    // This finger stays down through all timed frames, so each of them continues one drag.
    input.TouchDown(0, {640.0f, 360.0f});
    world.Step(1.0f / 60.0f);

    engine::DrawListBuilder builder;
    // Must equal the x of the touch above, or the first timed move would be a jump.
    float x = 640.0f;
    float dx = 6.0f;
    for (auto _ : state) {
        x += dx;
        // The finger passes the limit by one step before turning: it reaches 1006, then goes back
        // to 1000, which is not over the limit, so dx does not flip twice. At the other end it
        // turns at 274.
        if (x > 1000.0f || x < 280.0f) dx = -dx;
        input.TouchMove(0, {x, 360.0f});
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(builder.Build(world));
    }
    // Both counters check the set-up: in_search should show the five items, and zoom whether the
    // pinch took effect.
    state.counters["in_search"] = static_cast<double>(manager->ActiveItemsInSearch().size());
    state.counters["zoom"] = manager->CameraZoomValue();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

VELLMOOR_BENCH_MAIN("One headless frame of a level in play, camera panning and bomb ticking; read Time per frame (a 60 fps frame has 16.7 ms).")
