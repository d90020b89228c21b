// One frame of the tween layer: 100 running tweens (moves, scales, rotations, fades, shakes,
// paths) and a few looping sequences, advanced by TweenManager::Update; and the same with
// tweens and sequences ending and being created every frame, as play does. Heap allocations
// are counted per frame by replacing the global operator new in this binary; in steady state
// there must be none.
#include "bench/BenchMain.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long long> gAllocations{0};

}  // namespace

// Out of line, so the compiler pairs every delete with this new rather than with malloc.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int TWEENS = 100;
constexpr int SEQUENCES = 5;
constexpr int WARM_UP_FRAMES = 240;

struct Label final {
    float alpha = 1.0f;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

struct Scene final {
    World world;
    std::vector<GameObject*> objects;
    std::array<Label, TWEENS> labels{};
    int callbacks = 0;

    Scene() {
        world.Tweens().SetCapacity(200, 125);
        for (int i = 0; i < TWEENS + SEQUENCES; ++i) objects.push_back(&world.CreateObject("o"));
    }

    // The i-th of the running tweens; every kind the game uses, endless so they keep running.
    Tween start(int i) {
        TweenManager& tweens = world.Tweens();
        Transform& t = objects[static_cast<std::size_t>(i)]->GetTransform();
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
        static const std::array<Vec3, 2> arc{Vec3{50.0f, 80.0f, 0.0f}, Vec3{100.0f, 0.0f, 0.0f}};
        switch (i % 6) {
            case 0:
                return tweens.Move(t, {100.0f, 50.0f, 0.0f}, duration)
                    .SetEase(Ease::OutQuad)
                    .SetLoops(-1, LoopType::Yoyo);
            case 1:
                return tweens.Scale(t, 1.4f, duration)
                    .SetEase(Ease::OutBack, 10.0f)
                    .SetLoops(-1, LoopType::Yoyo);
            case 2:
                return tweens.LocalRotate(t, 360.0f, duration).SetLoops(-1);
            case 3:
                return tweens.Fade(labels[static_cast<std::size_t>(i)], 0.0f, duration)
                    .SetLoops(-1, LoopType::Yoyo);
            case 4:
                return tweens.ShakePosition(t, duration, 10.0f).SetLoops(-1);
            default:
                return tweens.Path(t, arc, duration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo);
        }
    }

    Sequence startSequence(int i, int loops) {
        TweenManager& tweens = world.Tweens();
        Transform& t = objects[static_cast<std::size_t>(TWEENS + i)]->GetTransform();
        Sequence s = tweens.CreateSequence();
        s.Append(tweens.Scale(t, 2.0f, 0.25f).SetEase(Ease::OutQuad))
            .Append(tweens.Scale(t, 0.0f, 0.25f).SetEase(Ease::OutQuart))
            .Join(tweens.LocalMove(t, {10.0f, 0.0f, 0.0f}, 0.2f))
            .AppendInterval(0.1f)
            .AppendCallback([this] { ++callbacks; })
            .SetLoops(loops);
        return s;
    }
};

void report(benchmark::State& state, long long allocations, long long frames) {
    const double perFrame =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["allocs_per_frame"] = perFrame;
    if (allocations != 0) state.SkipWithError("the tween frame allocated in steady state");
}

// 100 endless tweens and 5 endless sequences, nothing created or ended.
void BM_TweenFrame(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < TWEENS; ++i) scene.start(i);
    for (int i = 0; i < SEQUENCES; ++i) scene.startSequence(i, -1);
    TweenManager& tweens = scene.world.Tweens();
    for (int i = 0; i < WARM_UP_FRAMES; ++i) tweens.Update(FRAME, FRAME);
    const long long before = gAllocations.load();
    long long frames = 0;
    for (auto _ : state) {
        tweens.Update(FRAME, FRAME);
        ++frames;
    }
    report(state, gAllocations.load() - before, frames);
    state.counters["tweens"] = tweens.ActiveTweenCount();
    state.counters["sequences"] = tweens.ActiveSequenceCount();
}
BENCHMARK(BM_TweenFrame);

// As above, but every frame ten tweens are killed and replaced and one sequence ends and a new
// one starts: the pools must serve steady play without allocating.
void BM_TweenFrameWithTurnover(benchmark::State& state) {
    Scene scene;
    std::vector<Tween> running;
    running.reserve(TWEENS);
    for (int i = 0; i < TWEENS; ++i) running.push_back(scene.start(i));
    std::array<Sequence, SEQUENCES> sequences{};
    for (int i = 0; i < SEQUENCES; ++i) {
        sequences[static_cast<std::size_t>(i)] = scene.startSequence(i, 2);
    }
    TweenManager& tweens = scene.world.Tweens();
    int next = 0;
    int frames = 0;
    auto frame = [&] {
        for (int k = 0; k < 10; ++k) {
            const int i = (next + k) % TWEENS;
            running[static_cast<std::size_t>(i)].Kill();
            running[static_cast<std::size_t>(i)] = scene.start(i);
        }
        const int s = frames++ % SEQUENCES;
        sequences[static_cast<std::size_t>(s)].Kill();
        sequences[static_cast<std::size_t>(s)] = scene.startSequence(s, 2);
        next = (next + 10) % TWEENS;
        tweens.Update(FRAME, FRAME);
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    const long long before = gAllocations.load();
    long long measured = 0;
    for (auto _ : state) {
        frame();
        ++measured;
    }
    report(state, gAllocations.load() - before, measured);
    state.counters["tweens"] = tweens.ActiveTweenCount();
    state.counters["sequences"] = tweens.ActiveSequenceCount();
}
BENCHMARK(BM_TweenFrameWithTurnover);

}  // namespace

VELLMOOR_BENCH_MAIN("One frame of 100 running tweens and sequences, steady and churning; read Time per frame and allocs_per_frame (0 in steady state).")
