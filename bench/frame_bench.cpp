// One World frame of a busy scene: 500 objects whose components move them every frame, 100
// running tweens and 50 tasks waiting on a delay. Reports the time per frame and the heap
// allocations per frame, counted by replacing the global operator new in this binary; steady
// play should allocate nothing.
#include "bench/BenchMain.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counts allocations and never subtracts frees. Its constant initialisation makes it ready for
// operator new calls made by static initialisers before main. Relaxed increments are enough
// because no other data is published through the counter.
std::atomic<std::uint64_t> gAllocations{0};

void* countedAllocation(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* countedAlignedAllocation(std::size_t size, std::align_val_t alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 100 bytes at alignment 64 become 163 / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

}  // namespace

// These replacements must stand at global scope, outside the anonymous namespace, to take effect
// for the whole binary. Memory that code takes straight from malloc is not counted.
void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
// The throwing helper is wrapped because an exception leaving a noexcept function would end the
// program; callers of this form expect null instead. A failed attempt has still been counted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return countedAllocation(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return countedAlignedAllocation(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return countedAlignedAllocation(size, alignment); }
// Every form of delete ends in free, which accepts memory from both malloc and aligned_alloc. If
// one of the helpers changes its allocator, all of these must change with it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int OBJECTS = 500;
// Tweens and tasks are handed out inside the loop over the objects, so neither TWEENS nor
// WAITING_TASKS may exceed OBJECTS. Objects 0 to 49 get both, 50 to 99 a tween only, and the rest
// just drift.
constexpr int TWEENS = 100;
constexpr int WAITING_TASKS = 50;
constexpr float FRAME = 1.0f / 60.0f;

// Moves its object a little every frame, as a game's per-frame logic would.
class Drifter final : public engine::Component {
public:
    // Nothing brings the object back, so its position depends on how many frames have run: 600
    // frames move it about 60 units along X.
    void Update() override {
        auto& t = GetTransform();
        const engine::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.X + 0.1f, p.Y, p.Z});
        t.SetLocalRotation(t.LocalRotation() + 0.5f);
    }
};

engine::Task waitLong() {
    // 3600 seconds are 216,000 steps of FRAME, so in a shorter run the task only waits. The loop
    // starts another wait should one ever end, which keeps the task from finishing.
    for (;;) co_await engine::WaitSeconds{3600.0};
}

void buildScene(engine::World& world) {
    world.Tweens().SetCapacity(TWEENS, 8);
    for (int i = 0; i < OBJECTS; ++i) {
        engine::GameObject& object = world.CreateObject("object");
        auto& drifter = object.AddComponent<Drifter>();
        if (i < WAITING_TASKS) drifter.StartTask(waitLong(), "wait");
        if (i < TWEENS) {
            // Durations run from 0.5 s for the first object to 1.49 s for the hundredth, so the
            // tweens do not all turn round in the same frame.
            world.Tweens()
                .Scale(object.GetTransform(), 1.5f, 0.5f + 0.01f * static_cast<float>(i))
                .SetEase(engine::Ease::OutBack)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void BM_WorldFrame(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    buildScene(world);
    for (int i = 0; i < 10; ++i) world.Step(FRAME);  // starts, first resumptions, warm buffers
    // Guards the meaning of the result: with fewer tweens the frame would look cheaper than the
    // one described.
    if (world.Tweens().ActiveTweenCount() != TWEENS) state.SkipWithError("the tweens did not start");
    // Read after the warm-up, so that building the scene and the first frames stay out of the
    // count.
    const std::uint64_t before = gAllocations.load();
    for (auto _ : state) world.Step(FRAME);
    // The total is taken before any counter is stored, because adding entries to state.counters
    // can itself allocate. Dividing by the iterations gives a mean: 0.01 is one allocation in a
    // hundred frames.
    const double allocations = static_cast<double>(gAllocations.load() - before);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    state.counters["objects"] = OBJECTS;
    state.counters["tweens"] = TWEENS;
    state.counters["waiting_tasks"] = WAITING_TASKS;
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

// The same frame as a window runs it: the step, then the draw list of 500 sprites seen by the
// main camera (what the backend would draw).
void BM_WorldFrameWithDrawList(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    buildScene(world);
    engine::GameObject& cameraObject = world.CreateObject("MainCamera");
    cameraObject.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(400.0f);
    auto sprite = engine::Sprite::Create(engine::Texture::FromPixels("dot", 4, 4, engine::Texture::Bytes(64, 255)));
    int index = 0;
    for (engine::GameObject* root : world.Roots()) {
        // Skips the camera, which is a root as well. The loop adds components but no objects to
        // the world.
        if (root->Name() != "object") continue;
        // A grid of 25 columns and 20 rows, 30 units apart, from (-360, -300) to (360, 270);
        // object 26 goes to column 1, row 1, at (-330, -270).
        root->GetTransform().SetPosition({static_cast<float>(index % 25) * 30.0f - 360.0f,
                                          static_cast<float>(index / 25) * 30.0f - 300.0f, 0.0f});
        root->AddComponent<engine::SpriteRenderer>(sprite);
        ++index;
    }
    // One builder serves the warm-up and the timed frames, so whatever buffers it keeps have grown
    // before the count starts.
    engine::DrawListBuilder builder;
    for (int i = 0; i < 10; ++i) {
        world.Step(FRAME);
        builder.Build(world);
    }
    const std::uint64_t before = gAllocations.load();
    for (auto _ : state) {
        world.Step(FRAME);
        benchmark::DoNotOptimize(builder.Build(world).Commands.size());
    }
    const double allocations = static_cast<double>(gAllocations.load() - before);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    // The number of objects that really got a renderer, so a mismatch in the name test above would
    // show here.
    state.counters["sprites"] = index;
}
BENCHMARK(BM_WorldFrameWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

VELLMOOR_BENCH_MAIN("One World frame of 500 moving objects, 100 tweens and 50 tasks; read Time per frame and allocs_per_frame (steady play allocates 0).")
