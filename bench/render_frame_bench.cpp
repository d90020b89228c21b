// The frame budget of a level in a window: the content build's Kitchen set up at 1920 × 1080, its
// camera moving a pixel every frame (every sprite changes place, so every frame is drawn), drawn
// and presented by each of SDL's renderers in a hidden window. Per frame: the process's CPU time
// (OpenGL on a CPU rasteriser draws on worker threads too) and the SDL draw calls. The scene
// standing still is drawn once and then costs nothing: the window skips a frame whose list did
// not change, which is measured as "still".
//
// Needs a display (Xvfb will do): xvfb-run -a -s "-screen 0 1920x1080x24" bench/render_frame_bench
#include "bench/BenchMain.h"
#include "bench/ShippedScene.h"
#include "engine/backend/sdl/SdlHiddenWindow.h"
#include "engine/log/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

void frames(benchmark::State& state, const std::string& driver, bool moving) {
    engine::Log::SetConsole(nullptr);
    const auto& shipped = bench::shippedScene();
    if (!shipped.Error.empty()) {
        state.SkipWithError(shipped.Error.c_str());
        return;
    }
    std::unique_ptr<engine::SdlHiddenWindow> window;
    try {
        window = std::make_unique<engine::SdlHiddenWindow>(WIDTH, HEIGHT, driver);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine::World world;
    const auto stage = shipped.Provide(world, WIDTH, HEIGHT);
    const auto scene = shipped.Load(world);
    if (!scene) {
        state.SkipWithError("the shipped scene did not load");
        return;
    }
    bench::ShippedScene::SetUp(world, *scene, stage);
    engine::DrawListBuilder builder;
    world.Step(1.0f / 60.0f);
    window->DrawAndPresent(builder.Build(world));  // decodes every picture
    engine::Transform& eye = stage.Camera.GetTransform();
    const engine::Vec3 home = eye.Position();
    long long calls = 0;
    float offset = 0.0f;
    std::uint64_t drawnRevision = 0;
    for (auto _ : state) {
        if (moving) {
            offset = offset >= 40.0f ? 0.0f : offset + 1.0f;
            eye.SetPosition({home.X + offset, home.Y, home.Z});
        }
        world.Step(1.0f / 60.0f);
        const engine::DrawList& list = builder.Build(world);
        if (list.Revision() == drawnRevision) continue;  // as the window does
        drawnRevision = list.Revision();
        window->DrawAndPresent(list);
        calls += window->DrawCalls();
    }
    state.SetLabel(window->RendererName());
    state.counters["draw_calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["commands"] = static_cast<double>(builder.Build(world).Commands.size());
}

void BM_KitchenFrameOpenGlMoving(benchmark::State& state) { frames(state, "opengl", true); }
void BM_KitchenFrameSoftwareMoving(benchmark::State& state) { frames(state, "software", true); }
void BM_KitchenFrameOpenGlStill(benchmark::State& state) { frames(state, "opengl", false); }
void BM_KitchenFrameSoftwareStill(benchmark::State& state) { frames(state, "software", false); }
BENCHMARK(BM_KitchenFrameOpenGlMoving)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_KitchenFrameSoftwareMoving)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_KitchenFrameOpenGlStill)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_KitchenFrameSoftwareStill)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

VELLMOOR_BENCH_MAIN("A frame of the Kitchen at 1920 x 1080 drawn and presented in a hidden window per renderer, moving and still; read CPU per frame and draw_calls (needs a display: xvfb-run).")
