/*
 * Steps a world with tweens running in it and checks the driven values, the handles and the
 * callback counts after chosen numbers of frames. The tween manager returns a handle whose
 * settings can be chained; the tween reads its start through a getter once it begins and writes
 * through a setter as the world steps. Handles refer to pooled slots, so several tests look at
 * what a handle reports after its tween has ended, been killed or lost its target. Tests of shakes
 * seed the world so that the random swings repeat.
 */
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace engine {
namespace {

// A step of 0.25 s is exact in binary, so four of them add up to exactly one second without
// rounding.
void stepFor(World& world, int frames, float dt) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
}

struct FloatTween final {
    float value = 0.0f;
    // The tween keeps a pointer to this object through both lambdas, so it must not move or die
    // while the tween runs.
    Tween Make(World& world, float to, float duration) {
        return world.Tweens().To([this] { return value; }, [this](float v) { value = v; }, to,
                                 duration);
    }
};

// Adds nothing to Component; it serves as an owner to tie tweens to.
class Holder final : public Component {};

TEST(Tween, RunsFromTheCurrentValueToItsEndThenCompletesOnce) {
    World world;
    FloatTween f;
    f.value = 2.0f;
    int updates = 0, completions = 0;
    // The completion captures the handle by reference and runs long after the assignment, so it
    // sees the real handle, which must already be inactive by then.
    Tween t = f.Make(world, 6.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
        EXPECT_FALSE(t.IsActive());
    });
    stepFor(world, 2, 0.25f);
    EXPECT_FLOAT_EQ(f.value, 4.0f);
    EXPECT_TRUE(t.IsPlaying());
    // One frame more than the tween needs: it must add neither an update nor a second completion,
    // so four updates remain.
    stepFor(world, 3, 0.25f);
    EXPECT_FLOAT_EQ(f.value, 6.0f);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(world.Tweens().ActiveTweenCount(), 0);
}

TEST(Tween, ReadsItsStartWhenTheDelayEndsAndKeepsTheRestOfThatFrame) {
    World world;
    FloatTween f;
    f.Make(world, 10.0f, 1.0f).SetDelay(0.3f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(f.value, 0.0f);
    f.value = 5.0f;  // changed during the delay: the tween starts from here
    // The delay takes 0.05 s of this frame and the tween the other 0.2 s, so it moves a fifth of
    // the way from 5 to 10.
    world.Step(0.25f);
    EXPECT_NEAR(f.value, 5.0f + 5.0f * 0.2f, 1e-5f);
}

TEST(Tween, RelativeEndIsAddedToTheStart) {
    World world;
    GameObject& o = world.CreateObject("o");
    o.GetTransform().SetLocalRotation(30.0f);
    // The end is 30 + 720 = 750 and the way there is not wrapped at a full turn: half-way the
    // angle reads 390.
    world.Tweens().LocalRotate(o.GetTransform(), 720.0f, 1.0f).SetRelative();
    stepFor(world, 2, 0.25f);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalRotation(), 30.0f + 360.0f);
    stepFor(world, 2, 0.25f);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalRotation(), 750.0f);
}

TEST(Tween, LoopsRestartAndYoyo) {
    struct Case {
        const char* name;
        // -1 stands for endless.
        int loops;
        LoopType type;
        int frames;  // of 0.25 s, on a 1 s tween from 0 to 1
        float expected;
        bool active;
    };
    // With 1 s loops the whole seconds give the loop and the rest the place in it. 41 frames are
    // 10.25 s: loop ten counted from zero, forward, at 0.25. 47 frames are 11.75 s: loop eleven,
    // backward, so 1 - 0.75 = 0.25.
    const Case cases[] = {
        {"restart, second loop", 2, LoopType::Restart, 5, 0.25f, true},
        {"restart, end", 2, LoopType::Restart, 8, 1.0f, false},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 5, 0.75f, true},
        {"yoyo, even count ends at the start", 2, LoopType::Yoyo, 8, 0.0f, false},
        {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 12, 1.0f, false},
        {"yoyo, third loop forward", 3, LoopType::Yoyo, 10, 0.5f, true},
        {"endless yoyo", -1, LoopType::Yoyo, 41, 0.25f, true},
        {"endless yoyo, odd loop", -1, LoopType::Yoyo, 47, 0.25f, true},
        {"endless restart", -1, LoopType::Restart, 43, 0.75f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        FloatTween f;
        int completions = 0;
        Tween t =
            f.Make(world, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        stepFor(world, c.frames, 0.25f);
        EXPECT_NEAR(f.value, c.expected, 1e-5f);
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_EQ(completions, c.active ? 0 : 1);
    }
}

TEST(Tween, KillStopsWithoutCompletingUnlessAsked) {
    World world;
    FloatTween f, g;
    int completions = 0;
    Tween killed = f.Make(world, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    // Endless on purpose: completing it has to settle on the end of the current loop, as there is
    // no last one.
    Tween completed = g.Make(world, 1.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    stepFor(world, 2, 0.25f);
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    EXPECT_EQ(completions, 0);
    completed.Kill(true);
    EXPECT_FLOAT_EQ(g.value, 1.0f);
    EXPECT_EQ(completions, 1);
    // Two more seconds show that the killed tween no longer writes and that the completed one does
    // not complete again.
    stepFor(world, 8, 0.25f);
    EXPECT_FLOAT_EQ(f.value, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, PausedTweensKeepTheirPlace) {
    World world;
    FloatTween f;
    Tween t = f.Make(world, 1.0f, 1.0f);
    world.Step(0.25f);
    t.Pause();
    // These four frames would have finished the tween; paused, it stays active at 0.25 and later
    // goes on from there.
    stepFor(world, 4, 0.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FLOAT_EQ(f.value, 0.25f);
    t.Play();
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(f.value, 0.5f);
}

TEST(Tween, GameTimeFreezesAtTimeScaleZeroAndRealTimeGoesOn) {
    World world;
    FloatTween game, real, realSequenced;
    game.Make(world, 1.0f, 1.0f);
    real.Make(world, 1.0f, 1.0f).SetRealTime();
    // Real time is set on the sequence alone, and the tween inside follows the sequence's clock.
    world.Tweens().CreateSequence().Append(realSequenced.Make(world, 1.0f, 1.0f)).SetRealTime();
    world.GetTime().SetTimeScale(0.0f);
    stepFor(world, 2, 0.25f);
    EXPECT_FLOAT_EQ(game.value, 0.0f);
    EXPECT_FLOAT_EQ(real.value, 0.5f);
    EXPECT_FLOAT_EQ(realSequenced.value, 0.5f);
    world.GetTime().SetTimeScale(1.0f);
    // The frozen tween has lost nothing but the wait: its first 0.25 s counts from here.
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(game.value, 0.25f);
    EXPECT_FLOAT_EQ(real.value, 0.75f);
}

TEST(Tween, AStaleHandleNeverControlsTheTweenThatReusesItsSlot) {
    World world;
    FloatTween f, g;
    Tween old = f.Make(world, 1.0f, 1.0f);
    old.Kill();
    // Read once the slot is free and before the next tween takes it, so that an equal capacity at
    // the end proves the reuse.
    const int capacity = world.Tweens().TweenCapacity();
    Tween fresh = g.Make(world, 1.0f, 1.0f);
    // None of these calls may reach the new tween. A pause would show in IsPlaying, and three
    // loops would keep it active after the four frames below.
    old.Pause();
    old.SetLoops(3);
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    stepFor(world, 4, 0.25f);
    EXPECT_FLOAT_EQ(g.value, 1.0f);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_EQ(world.Tweens().TweenCapacity(), capacity);  // the freed slot was reused
    // A handle that never had a tween accepts the same calls and does nothing.
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST(Tween, PoolsGrowPastTheirCapacityWithoutLosingTweens) {
    World world;
    world.Tweens().SetCapacity(200, 125);
    EXPECT_EQ(world.Tweens().TweenCapacity(), 200);
    EXPECT_EQ(world.Tweens().SequenceCapacity(), 125);
    // Sized once and never grown, because each tween points at its element and a reallocation
    // would leave those pointers dangling.
    std::vector<FloatTween> values(250);
    std::vector<Tween> tweens;
    // Fifty tweens more than the pool was set up for, so it must grow while earlier ones are
    // already registered.
    for (FloatTween& v : values) tweens.push_back(v.Make(world, 1.0f, 1.0f));
    EXPECT_GE(world.Tweens().TweenCapacity(), 250);
    stepFor(world, 4, 0.25f);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(),
                            [](const FloatTween& v) { return v.value == 1.0f; }));
}

TEST(Tween, ATweenStartedByACompletionWaitsForTheNextFrame) {
    World world;
    FloatTween f;
    // The new tween is created while the manager is still working through the frame. If it also
    // took that frame's 0.25 s, the value would already be 0.5 after two frames.
    f.Make(world, 1.0f, 0.5f).OnComplete([&] { f.Make(world, 0.0f, 0.5f); });
    stepFor(world, 2, 0.25f);
    EXPECT_FLOAT_EQ(f.value, 1.0f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(f.value, 0.5f);
}

TEST(Tween, BadTimesCountAsZeroSoNothingStallsOrRunsForEver) {
    World world;
    // NaN fails every ordered comparison, so a test for a duration of zero or less does not catch
    // it by itself.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    FloatTween f, g, h;
    GameObject& o = world.CreateObject("o");
    o.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    // Each entry would finish at once if its bad times count as zero: a NaN duration, an infinite
    // one with a negative delay, an endless loop of no length with a NaN overshoot, and a path
    // without waypoints.
    std::vector<Tween> tweens{
        f.Make(world, 1.0f, nan),
        g.Make(world, 2.0f, inf).SetDelay(-1.0f),
        h.Make(world, 3.0f, 0.0f).SetLoops(-1).SetEase(Ease::OutBack, nan),
        world.Tweens().Path(o.GetTransform(), std::span<const Vec3>{}, 0.25f),
    };
    // Endless loops over no length would never use up the frame's time, so this sequence has to
    // end instead of repeating.
    Sequence empty = world.Tweens().CreateSequence().AppendInterval(nan).SetLoops(-1);
    world.Step(0.25f);
    for (const Tween& t : tweens) EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(empty.IsActive());
    // Exact comparisons: each value must land on its end and not on something computed from a NaN
    // or a division by zero.
    EXPECT_EQ(f.value, 1.0f);
    EXPECT_EQ(g.value, 2.0f);
    EXPECT_EQ(h.value, 3.0f);
    EXPECT_EQ(o.GetTransform().Position(), Vec3(3.0f, 4.0f, 0.0f));
}

TEST(Tween, TransformShortcutsDriveWorldAndLocalValues) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    GameObject& child = world.CreateObject("child", &parent);
    Transform& t = child.GetTransform();
    TweenManager& tweens = world.Tweens();
    // The target is in world space. Under a parent at x = 10 the child goes from world 10 to 30,
    // which is local 0 to 20.
    tweens.Move(t, {30.0f, 20.0f, 0.0f}, 1.0f);
    tweens.Scale(t, 3.0f, 1.0f).SetEase(Ease::InQuad);
    tweens.Rotate(t, 90.0f, 1.0f);
    stepFor(world, 2, 0.25f);
    EXPECT_NEAR(t.Position().X, 20.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().X, 10.0f, 1e-4f);
    // InQuad at half time gives 0.25, so the scale is 1 + 2 × 0.25 = 1.5.
    EXPECT_FLOAT_EQ(t.LocalScale().X, 1.5f);
    EXPECT_FLOAT_EQ(t.Rotation(), 45.0f);
    stepFor(world, 2, 0.25f);
    EXPECT_EQ(t.LocalPosition(), Vec3(20.0f, 20.0f, 0.0f));
    // This target is relative to the parent, so the parent's offset plays no part in it.
    tweens.LocalMove(t, {0.0f, 0.0f, 5.0f}, 1.0f);
    stepFor(world, 4, 0.25f);
    EXPECT_EQ(t.LocalPosition(), Vec3(0.0f, 0.0f, 5.0f));
}

// The envelope of a fading shake: between swings k and k+1 of n, the offset is at most
// strength × (1 − k / n), so at progress p it is below strength × (1 − p + 1 / n).
TEST(Tween, AShakeFadesToZeroAndEndsWhereItStarted) {
    // A fixed seed keeps the random swings the same on each run, so the bounds below cannot fail
    // by chance.
    World world(nullptr, 1234);
    GameObject& o = world.CreateObject("item");
    const Vec3 home{100.0f, 50.0f, 10.0f};
    o.GetTransform().SetLocalPosition(home);
    const float duration = 3.0f, strength = 10.0f;
    bool done = false;
    world.Tweens()
        .ShakePosition(o.GetTransform(), duration, strength, 10.0f, 90.0f)
        .OnComplete([&] { done = true; });
    const int frames = 180;
    // 3 s at 10 swings a second; this is the n of the envelope above.
    const float swings = 30.0f;
    float earlyPeak = 0.0f;
    // Stops one frame short of the end, so that completion and the exact return home are checked
    // after a step of their own.
    for (int i = 1; i < frames; ++i) {
        world.Step(duration / frames);
        const Vec3 offset = o.GetTransform().LocalPosition() - home;
        EXPECT_EQ(offset.Z, 0.0f);
        const float p = static_cast<float>(i) / frames;
        // Half-way, for example, the offset may reach 10 × (0.5 + 1/30), about 5.33.
        EXPECT_LE(offset.Length(), strength * (1.0f - p + 1.0f / swings) + 1e-3f) << "frame " << i;
        // The upper bound alone would accept a shake that hardly moves, so the first fifth must
        // also come above 7.
        if (p < 0.2f) earlyPeak = std::max(earlyPeak, offset.Length());
    }
    EXPECT_GT(earlyPeak, strength * 0.7f);
    world.Step(duration / frames);
    EXPECT_TRUE(done);
    EXPECT_EQ(o.GetTransform().LocalPosition(), home);
}

TEST(Tween, ShakesDrawFromTheWorldsRandomSource) {
    // Each call has a world of its own, so the seed is the one thing that can make two traces
    // differ. Its 20 steps of 0.05 s cover the full second of the shake.
    auto trace = [](std::uint64_t seed) {
        World world(nullptr, seed);
        GameObject& o = world.CreateObject("o");
        world.Tweens().ShakeRotation(o.GetTransform(), 1.0f, 20.0f, 10.0f, 90.0f, false);
        std::vector<float> angles;
        for (int i = 0; i < 20; ++i) {
            world.Step(0.05f);
            angles.push_back(o.GetTransform().LocalRotation());
        }
        return angles;
    };
    EXPECT_EQ(trace(7), trace(7));
    EXPECT_NE(trace(7), trace(8));
    const auto angles = trace(7);
    // The last frame must bring the angle back to exactly 0, while the limit for the others stays
    // at the full strength of 20.
    EXPECT_EQ(angles.back(), 0.0f);
    EXPECT_TRUE(
        std::all_of(angles.begin(), angles.end(), [](float a) { return std::abs(a) <= 20.0f; }));
    // The swings have to go clearly to both sides, not just one.
    EXPECT_GT(*std::max_element(angles.begin(), angles.end()), 5.0f);
    EXPECT_LT(*std::min_element(angles.begin(), angles.end()), -5.0f);
}

TEST(Tween, ACatmullRomPathPassesThroughEveryControlPoint) {
    World world;
    GameObject& o = world.CreateObject("coin");
    Transform& t = o.GetTransform();
    // Symmetric about x = 10: the middle of the path is the control point itself.
    const std::array<Vec3, 2> arc{Vec3{10.0f, 10.0f, 0.0f}, Vec3{20.0f, 0.0f, 0.0f}};
    world.Tweens().Path(t, arc, 1.0f);
    // By symmetry, half the time is also half the length of the curve, which puts the object on
    // the first waypoint.
    stepFor(world, 2, 0.25f);
    EXPECT_NEAR(t.Position().X, 10.0f, 1e-3f);
    EXPECT_NEAR(t.Position().Y, 10.0f, 1e-3f);
    stepFor(world, 2, 0.25f);
    EXPECT_EQ(t.Position(), arc[1]);

    // An uneven path with an eased run still passes through each waypoint.
    t.SetPosition({0.0f, 0.0f, 0.0f});
    const std::array<Vec3, 3> zigzag{Vec3{3.0f, 8.0f, 0.0f}, Vec3{12.0f, -4.0f, 2.0f},
                                     Vec3{15.0f, 5.0f, -1.0f}};
    world.Tweens().Path(t, zigzag, 1.0f, 10).SetEase(Ease::InOutSine);
    // The easing makes it hard to say when each waypoint is passed, so the test keeps the smallest
    // distance seen to each one.
    std::array<float, 3> closest{1e9f, 1e9f, 1e9f};
    for (int i = 0; i < 1000; ++i) {
        world.Step(0.001f);
        for (std::size_t k = 0; k < zigzag.size(); ++k) {
            closest[k] = std::min(closest[k], (t.Position() - zigzag[k]).Length());
        }
    }
    // The waypoints lie about 33 units apart in total, and at its fastest InOutSine moves about
    // 0.05 of a unit per frame. The nearest frame is therefore around half of that from a
    // waypoint.
    for (const float d : closest) EXPECT_LT(d, 0.05f);
    EXPECT_EQ(t.Position(), zigzag.back());
}

// Has just the accessors that the image shortcuts call: the fade works on the alpha pair and the
// colour tween on the colour pair. Alpha is stored apart from the colour, so the two tweens below
// do not overwrite each other.
struct FakeImage final : Component {
    float alpha = 1.0f;
    Color color = Color::White();
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

// Not a component, which shows that the rectangle shortcuts ask for no more than the accessors. No
// world owns it, so it has to outlive the steps that drive it.
struct FakeRect final {
    Vec2 anchored{};
    Vec2 size{100.0f, 100.0f};
    Vec2 AnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vec2 v) { anchored = v; }
    Vec2 SizeDelta() const { return size; }
    void SetSizeDelta(Vec2 v) { size = v; }
};

TEST(Tween, UiShortcutsWorkOnAnyTypeWithTheAccessors) {
    World world;
    FakeImage& image = world.CreateObject("image").AddComponent<FakeImage>();
    FakeRect rect;
    TweenManager& tweens = world.Tweens();
    tweens.Fade(image, 0.0f, 1.0f);
    tweens.ColorTo(image, Color{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f);
    // Relative, so the end is the current position plus the offset; half-way that is (0, 25).
    tweens.AnchorPos(rect, {0.0f, 50.0f}, 1.0f).SetRelative();
    // Each axis runs by itself from 100: the width grows to 150 at half time while the height
    // shrinks to 50.
    tweens.Size(rect, {200.0f, 0.0f}, 1.0f);
    stepFor(world, 2, 0.25f);
    EXPECT_FLOAT_EQ(image.alpha, 0.5f);
    EXPECT_FLOAT_EQ(image.color.R, 0.5f);
    EXPECT_EQ(rect.anchored, Vec2(0.0f, 25.0f));
    EXPECT_EQ(rect.size, Vec2(150.0f, 50.0f));
}

TEST(Tween, KillTweensEndsWhatAnOwnerOwnsAndWhatTargetsAnObject) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    Holder& owner = b.AddComponent<Holder>();
    FloatTween f;
    int completions = 0;
    Tween owned = f.Make(world, 1.0f, 1.0f).SetOwner(owner).OnComplete([&] { ++completions; });
    Sequence sequence = world.Tweens().CreateSequence().SetOwner(owner).AppendInterval(1.0f);
    Tween moving = world.Tweens().Move(a.GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f);
    Tween other = world.Tweens().Move(b.GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f);
    // Two, because the owner's sequence counts as well as its tween.
    EXPECT_EQ(world.Tweens().KillTweens(owner), 2);
    // Given a transform, the call goes by target, so the tween that moves the other object keeps
    // running.
    EXPECT_EQ(world.Tweens().KillTweens(a.GetTransform()), 1);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(moving.IsActive());
    // The killed owner sits on this same object, yet owning and targeting are separate: the move
    // was never given that owner.
    EXPECT_TRUE(other.IsActive());
    // Killing this way must not run the completion.
    EXPECT_EQ(completions, 0);
}

TEST(Tween, ATweenDiesWithItsDestroyedTargetOrOwner) {
    World world;
    GameObject& item = world.CreateObject("item");
    FakeImage& image = world.CreateObject("label", &item).AddComponent<FakeImage>();
    GameObject& keeper = world.CreateObject("keeper");
    Holder& owner = keeper.AddComponent<Holder>();
    FloatTween f;
    int completions = 0;
    Tween shake = world.Tweens().ShakePosition(item.GetTransform(), 1.0f, 5.0f).OnComplete([&] {
        ++completions;
    });
    Tween fade = world.Tweens().Fade(image, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween owned = f.Make(world, 1.0f, 1.0f).SetOwner(owner).OnComplete([&] { ++completions; });
    Sequence sequence = world.Tweens().CreateSequence();
    sequence.Append(world.Tweens().Scale(item.GetTransform(), 2.0f, 1.0f)).AppendInterval(1.0f);
    // All of them are under way before anything is destroyed.
    world.Step(0.25f);
    world.Destroy(item);  // the child's fade goes too
    // Only the component goes and its object stays, which is enough to end the tween it owned.
    world.Destroy(owner);
    world.Step(0.25f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(sequence.IsActive());  // only its tween on the item died
    // The sequence keeps its 2 s length without its tween, and these 2.5 s take it past the end.
    stepFor(world, 10, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(world.Tweens().ActiveTweenCount(), 0);

    // Destroyed at once: the object lingers until the frame ends, but a tween on it never runs.
    GameObject& gone = world.CreateObject("gone");
    world.DestroyImmediate(gone);
    // The handle is inactive straight away, with no step in between.
    EXPECT_FALSE(world.Tweens().Scale(gone.GetTransform(), 2.0f, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
