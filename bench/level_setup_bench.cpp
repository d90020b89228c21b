// Setting up a level from a scene bundle.
//
// Headless, from a bundle held in memory (a 2048 × 1536 backdrop and 60 item pictures): open the
// bundle, read its template, build the scene and choose the level's list; no picture is decoded,
// and the libpng decode of the same pictures is measured beside it.
//
// Drawn, from a shipped scene (the content build's Kitchen) inside a zipped package, as the window
// build does it: the loader finds the bundle in the package, the scene is built and set up, and
// the first frame is drawn by the software renderer, which decodes every picture it draws. The
// floor is libpng alone decoding that bundle's pictures, measured in the same run.
#include "bench/BenchMain.h"
#include "bench/ShippedScene.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/io/Bundle.h"
#include "engine/io/PackageResources.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "src/content/SourceLoader.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/SceneShifter.h"
#include "src/gameplay/SceneTemplateReader.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <png.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ITEMS = 60;

std::string encodePng(int w, int h, std::uint8_t shade) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(shade + (i * 7) % 64);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

struct Fixture final {
    std::vector<std::uint8_t> Bundle;
    std::vector<std::string> Pictures;

    Fixture() {
        std::string items;
        std::vector<std::pair<std::string, std::string>> entries;
        Pictures.push_back(encodePng(2048, 1536, 40));
        entries.emplace_back("backdrop.png", Pictures.back());
        for (int i = 0; i < ITEMS; ++i) {
            items += fmt::format(
                R"({}{{"ObjectName": "bench_{}_item01_diff{}_layout_1", "itemName": "item{}", "Sprite": "items/{}.png",
                    "Position": [{}, {}], "Order": {}, "Polygon": [[0,0],[90,0],[90,90],[0,90]]}})",
                i == 0 ? "" : ",", i, i < 5 ? 1 : 2, i, i, 60 + (i % 10) * 190, 80 + (i / 10) * 230, 10 + i);
            Pictures.push_back(encodePng(90, 90, static_cast<std::uint8_t>(i)));
            entries.emplace_back(fmt::format("items/{}.png", i), Pictures.back());
        }
        entries.insert(entries.begin(),
                       {"scene.json", fmt::format(R"({{"Format": 1, "Name": "Bench", "SceneWidth": 2048,
                           "SceneHeight": 1536, "Backdrop": {{"Sprite": "backdrop.png",
                           "Polygon": [[0,0],[2048,0],[2048,1536],[0,1536]]}}, "HiddenItems": [{}]}})",
                                                  items)});
        zip_error_t error;
        zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_source_keep(buffer);
        zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
        for (const auto& [name, content] : entries) {
            zip_int64_t index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
            if (name != "scene.json") zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        zip_close(archive);
        zip_source_open(buffer);
        zip_source_seek(buffer, 0, SEEK_END);
        Bundle.resize(static_cast<std::size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, Bundle.data(), Bundle.size());
        zip_source_close(buffer);
        zip_source_free(buffer);
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_LevelSetupHeadless(benchmark::State& state) {
    engine::Log::SetConsole(nullptr);
    const auto& f = fixture();
    engine::World world;
    world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
    auto& camera = world.CreateObject("HogCamera").AddComponent<engine::Camera>();
    for (auto _ : state) {
        std::string error;
        auto bundle = engine::Bundle::FromBytes(f.Bundle, error);
        auto scene = vellmoor::gameplay::SceneTemplateReader::Read(*bundle, error);
        bundle->Unload();
        auto& root = world.Instantiate(*scene);
        auto* manager = root.GetComponent<vellmoor::gameplay::HOGameSceneManager>();
        manager->InitForGame("standart", 1, 1, 60, -1, false, &camera, "");
        benchmark::DoNotOptimize(manager->ActiveItemsInSearch().size());
        world.DestroyImmediate(root);
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_LevelSetupHeadless)->Unit(benchmark::kMillisecond);

template <class Pictures>
void decodeWithLibpng(benchmark::State& state, const Pictures& pictures) {
    std::vector<std::uint8_t> pixels;
    for (auto _ : state) {
        for (const auto& png : pictures) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            png_image_begin_read_from_memory(&image, png.data(), png.size());
            image.format = PNG_FORMAT_RGBA;
            pixels.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

void BM_LibpngDecodeOfTheScenePictures(benchmark::State& state) { decodeWithLibpng(state, fixture().Pictures); }
BENCHMARK(BM_LibpngDecodeOfTheScenePictures)->Unit(benchmark::kMillisecond);

// --- a shipped scene inside a zipped package -------------------------------------------------

constexpr int DRAWN_WIDTH = 1024;
constexpr int DRAWN_HEIGHT = 768;  // the scene's shape: every picture is in view and drawn

using bench::ShippedScene;
using bench::shippedScene;

void BM_LevelSetupFromPackageDrawn(benchmark::State& state) {
    engine::Log::SetConsole(nullptr);
    const auto& shipped = shippedScene();
    if (!shipped.Error.empty()) {
        state.SkipWithError(shipped.Error.c_str());
        return;
    }
    engine::World world;
    const auto stage = shipped.Provide(world, DRAWN_WIDTH, DRAWN_HEIGHT);
    engine::DrawListBuilder builder;
    std::size_t drawn = 0;
    double firstFrameSeconds = 0.0;
    double drawSeconds = 0.0;
    for (auto _ : state) {
        const auto scene = shipped.Load(world);
        if (!scene) {
            state.SkipWithError("the shipped scene did not load");
            return;
        }
        auto& root = ShippedScene::SetUp(world, *scene, stage);
        world.Step(1.0f / 60.0f);
        const auto built = std::chrono::steady_clock::now();
        engine::SdlOffscreen surface(DRAWN_WIDTH, DRAWN_HEIGHT);
        const engine::DrawList& list = builder.Build(world);
        surface.Draw(list);
        const auto firstFrame = std::chrono::steady_clock::now();
        // The same frame again, every picture decoded already: what drawing alone costs. It is
        // left out of the set-up's time.
        state.PauseTiming();
        surface.Draw(builder.Build(world));
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - firstFrame).count();
        state.ResumeTiming();
        firstFrameSeconds += std::chrono::duration<double>(firstFrame - built).count();
        drawn = list.Commands.size();
        benchmark::DoNotOptimize(surface.Pixel(DRAWN_WIDTH / 2, DRAWN_HEIGHT / 2));
        world.DestroyImmediate(root);
        world.Step(1.0f / 60.0f);
    }
    state.counters["draws"] = static_cast<double>(drawn);
    state.counters["pictures"] = static_cast<double>(shipped.Pictures.size());
    // Milliseconds per set-up: the first frame (decoding and drawing), and a frame drawn again
    // (not part of the set-up's time).
    const double iterations = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = 1000.0 * firstFrameSeconds / iterations;
    state.counters["redraw_ms"] = 1000.0 * drawSeconds / iterations;
}
// Wall-clock time: the renderer decodes a frame's pictures on worker threads as well.
BENCHMARK(BM_LevelSetupFromPackageDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibpngDecodeOfThePackageScenePictures(benchmark::State& state) {
    const auto& shipped = shippedScene();
    if (!shipped.Error.empty()) {
        state.SkipWithError(shipped.Error.c_str());
        return;
    }
    decodeWithLibpng(state, shipped.Pictures);
}
BENCHMARK(BM_LibpngDecodeOfThePackageScenePictures)->Unit(benchmark::kMillisecond);

}  // namespace

VELLMOOR_BENCH_MAIN("Setting a level up from its scene bundle, beside the libpng decode of its pictures; read set-up ÷ decode (target at most 1.2).")
