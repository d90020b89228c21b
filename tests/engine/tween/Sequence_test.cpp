/*
 * Builds sequences from tweens, intervals and callbacks, then steps a world and checks where each
 * value stands on the shared timeline. The building calls place the parts before the first step,
 * and after that the sequence drives its tweens, including their loops and any time left over in a
 * frame. The tests also cover how a sequence ends: by completing, by being killed, or by being
 * replaced from its own callback.
 */
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

void stepFor(World& world, int frames, float dt) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
}

// Two values, each tweened from 0 to 1 (linear) by the sequences below.
struct Values final {
    float a = 0.0f;
    float b = 0.0f;
    // The lambdas capture this, so the object must stay where it is while its tweens can still
    // run.
    Tween A(World& world, float duration) {
        return world.Tweens().To([this] { return a; }, [this](float v) { a = v; }, 1.0f, duration);
    }
    Tween B(World& world, float duration) {
        return world.Tweens().To([this] { return b; }, [this](float v) { b = v; }, 1.0f, duration);
    }
};

TEST(Sequence, JoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    struct Check {
        int frames;  // cumulative
        float a;
        float b;
    };
    struct Case {
        const char* name;
        std::function<void(World&, Sequence&, Values&)> build;
        // Length of a single pass in seconds, checked before the first step.
        float duration;
        // The first case uses 0.3 s so that the join at 1 s falls inside a frame: after four
        // frames (1.2 s) a is done and b has received the remaining 0.2 s.
        float dt;
        std::vector<Check> checks;
    };
    const std::vector<Case> cases = {
        {"append then append: the join loses no time",
         [](World& w, Sequence& s, Values& v) { s.Append(v.A(w, 1.0f)).Append(v.B(w, 1.0f)); },
         2.0f,
         0.3f,
         {{3, 0.9f, 0.0f}, {4, 1.0f, 0.2f}, {7, 1.0f, 1.0f}}},
        {"join starts with the last append",
         [](World& w, Sequence& s, Values& v) { s.Append(v.A(w, 1.0f)).Join(v.B(w, 0.5f)); },
         1.0f,
         0.25f,
         {{1, 0.25f, 0.5f}, {2, 0.5f, 1.0f}, {4, 1.0f, 1.0f}}},
        {"insert at an absolute time moves nothing",
         [](World& w, Sequence& s, Values& v) {
             // b spans 0.5 s to 1.5 s, so after three frames (0.75 s) it stands at 0.25 and the
             // whole lasts 1.5 s.
             s.Append(v.A(w, 1.0f)).Insert(0.5f, v.B(w, 1.0f));
         },
         1.5f,
         0.25f,
         {{2, 0.5f, 0.0f}, {3, 0.75f, 0.25f}, {5, 1.0f, 0.75f}}},
        {"append after an insert follows the later end",
         [](World& w, Sequence& s, Values& v) {
             // a ends at 1.5 s and b follows it there, so b is half done after seven frames (1.75
             // s).
             s.Insert(0.5f, v.A(w, 1.0f)).Append(v.B(w, 0.5f));
         },
         2.0f,
         0.25f,
         {{1, 0.0f, 0.0f}, {6, 1.0f, 0.0f}, {7, 1.0f, 0.5f}}},
        {"append interval delays what follows",
         [](World& w, Sequence& s, Values& v) {
             // b starts at 1.5 s: six frames only reach that point, eight (2 s) bring it to 0.5.
             s.Append(v.A(w, 1.0f)).AppendInterval(0.5f).Append(v.B(w, 1.0f));
         },
         2.5f,
         0.25f,
         {{5, 1.0f, 0.0f}, {6, 1.0f, 0.0f}, {8, 1.0f, 0.5f}}},
        {"prepend interval moves everything later",
         [](World& w, Sequence& s, Values& v) {
             // The interval goes in front of both tweens although it is added last, moving their
             // start from 0 to 0.5 s.
             s.Append(v.A(w, 1.0f)).Join(v.B(w, 1.0f)).PrependInterval(0.5f);
         },
         1.5f,
         0.25f,
         {{2, 0.0f, 0.0f}, {3, 0.25f, 0.25f}}},
        {"a tween's delay counts inside the sequence",
         [](World& w, Sequence& s, Values& v) {
             // The delay makes this part 1.5 s long, so a is at 0.25 after 0.75 s and b at 0.25
             // after 1.75 s.
             s.Append(v.A(w, 1.0f).SetDelay(0.5f)).Append(v.B(w, 1.0f));
         },
         2.5f,
         0.25f,
         {{3, 0.25f, 0.0f}, {7, 1.0f, 0.25f}}},
        {"a looping tween counts all its loops",
         [](World& w, Sequence& s, Values& v) {
             // Two loops of 0.5 s fill one second and the yoyo brings a back to 0, where it stays
             // while b runs.
             s.Append(v.A(w, 0.5f).SetLoops(2, LoopType::Yoyo)).Append(v.B(w, 1.0f));
         },
         2.0f,
         0.25f,
         {{1, 0.5f, 0.0f}, {3, 0.5f, 0.0f}, {5, 0.0f, 0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Values v;
        Sequence s = world.Tweens().CreateSequence();
        c.build(world, s, v);
        EXPECT_FLOAT_EQ(s.Duration(), c.duration);
        int frames = 0;
        for (const Check& check : c.checks) {
            // Frame counts are cumulative, so only the difference is stepped: checks at 3, 4 and 7
            // take 3, 1 and 3 frames.
            stepFor(world, check.frames - frames, c.dt);
            frames = check.frames;
            EXPECT_NEAR(v.a, check.a, 1e-5f) << "after " << frames << " frames";
            EXPECT_NEAR(v.b, check.b, 1e-5f) << "after " << frames << " frames";
        }
    }
}

TEST(Sequence, CallbacksRunInTimelineOrderEvenWithinOneFrame) {
    World world;
    Values v;
    std::vector<std::string> log;
    Sequence s = world.Tweens().CreateSequence();
    s.InsertCallback(0.0f, [&] { log.push_back("start"); })
        .Append(v.A(world, 0.2f).OnComplete([&] { log.push_back("a done"); }))
        .AppendCallback([&] { log.push_back("after a"); })
        .InsertCallback(0.1f, [&] { log.push_back("middle of a"); })
        .Append(v.B(world, 0.1f))
        .OnComplete([&] { log.push_back("sequence done"); });
    // One step crosses the whole timeline. The callback at 0.1 s was added after the one at 0.2 s
    // and still runs before it; at 0.2 s the tween's own completion precedes the callback appended
    // behind it.
    world.Step(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle of a", "a done", "after a",
                                             "sequence done"}));
    EXPECT_FLOAT_EQ(v.b, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, RestartLoopsRewindAndReplayWithTheLeftOverTime) {
    World world;
    float x = 0.0f;
    // Both tweens write the same x, so the second takes its start from where the first ended: it
    // runs from 1 to 3.
    auto to = [&](float end) {
        return world.Tweens().To([&] { return x; }, [&](float f) { x = f; }, end, 1.0f);
    };
    int callbacks = 0, completions = 0;
    Sequence s = world.Tweens().CreateSequence();
    s.Append(to(1.0f))
        .Append(to(3.0f))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    stepFor(world, 7, 0.3f);  // 2.1 s: 0.1 s into the second loop, back at the first start value
    // The second loop uses the start value recorded in the first, 0. Had it read x afresh at 3,
    // the result would be 2.8.
    EXPECT_NEAR(x, 0.1f, 1e-5f);
    EXPECT_EQ(callbacks, 1);
    stepFor(world, 6, 0.3f);  // 3.9 s
    // 1.9 s into the second loop, the second tween is at 0.9 of its way from 1 to 3.
    EXPECT_NEAR(x, 1.0f + 2.0f * 0.9f, 1e-4f);
    EXPECT_EQ(completions, 0);
    // 4.2 s passes the end of both loops at 4 s, so the sequence finishes in this frame.
    world.Step(0.3f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completions, 1);
}

// Each pass lasts 2 s with the callback at its far end. The first and third passes play forward
// and fire it; the second plays back and does not, which gives two calls in 6 s.
TEST(Sequence, YoyoLoopsPlayBackwardsWithoutCallbacks) {
    World world;
    Values v;
    int callbacks = 0;
    Sequence s = world.Tweens().CreateSequence();
    s.Append(v.A(world, 1.0f))
        .Append(v.B(world, 1.0f))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(3, LoopType::Yoyo);
    stepFor(world, 10, 0.25f);  // 2.5 s: half-way back through b
    EXPECT_FLOAT_EQ(v.a, 1.0f);
    EXPECT_FLOAT_EQ(v.b, 0.5f);
    stepFor(world, 4, 0.25f);  // 3.5 s: half-way back through a
    EXPECT_FLOAT_EQ(v.a, 0.5f);
    EXPECT_FLOAT_EQ(v.b, 0.0f);
    EXPECT_EQ(callbacks, 1);
    stepFor(world, 10, 0.25f);
    EXPECT_FLOAT_EQ(v.a, 1.0f);
    EXPECT_FLOAT_EQ(v.b, 1.0f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, EndlessLoopsRunUntilKilledAndKillCompletesOnlyWhenAsked) {
    World world;
    Values v, w;
    int completions = 0;
    // This handle is kept to show that a tween ends together with the sequence that holds it.
    Tween inner = v.A(world, 1.0f);
    Sequence endless = world.Tweens().CreateSequence().Append(inner).SetLoops(-1).OnComplete(
        [&] { ++completions; });
    Sequence other =
        world.Tweens().CreateSequence().Append(w.A(world, 1.0f)).SetLoops(-1, LoopType::Yoyo);
    other.OnComplete([&] { ++completions; });
    // 10.5 s: both sequences are half-way through their eleventh loop, which for the yoyo is a
    // forward one.
    stepFor(world, 42, 0.25f);
    EXPECT_FLOAT_EQ(v.a, 0.5f);
    EXPECT_FLOAT_EQ(w.a, 0.5f);
    EXPECT_TRUE(endless.IsActive());
    endless.Kill();
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(completions, 0);
    // A killed sequence must leave the value where it was, here at 0.5.
    stepFor(world, 2, 0.25f);
    EXPECT_FLOAT_EQ(v.a, 0.5f);
    other.Kill(true);  // 11 s: the current loop runs backwards, so it ends at the start
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(w.a, 0.0f);
    EXPECT_EQ(world.Tweens().ActiveSequenceCount(), 0);
}

TEST(Sequence, AStartedSequenceRefusesChangesAndASecondSequenceRefusesItsTween) {
    World world;
    Values v;
    Tween a = v.A(world, 1.0f);
    Sequence first = world.Tweens().CreateSequence().Append(a);
    Sequence second = world.Tweens().CreateSequence().Append(a).AppendInterval(0.5f);
    // The second sequence ignored the tween, so only its interval counts.
    EXPECT_FLOAT_EQ(second.Duration(), 0.5f);
    world.Step(0.25f);
    // The first step has started this sequence, so the append is ignored and the duration stays at
    // 1 s.
    first.Append(v.B(world, 1.0f));
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

// The game's pattern: a new request kills the running sequence, here from inside its callback.
TEST(Sequence, ACallbackMayKillItsOwnSequenceAndStartTheNextOne) {
    World world;
    Values v;
    Sequence current;
    int started = 0;
    // A std::function held by reference lets the callback call request again by name; it and
    // current must both outlive the steps below.
    std::function<void()> request = [&] {
        // On the first request the handle is still empty and this does nothing; later it ends the
        // sequence whose callback is running.
        current.Kill();
        ++started;
        // Reset before the new tween starts, since that tween reads its start value from here.
        v.a = 0.0f;
        current = world.Tweens().CreateSequence();
        current.Append(v.A(world, 0.5f)).AppendCallback([&] {
            if (started < 3) request();
        });
    };
    request();
    // Three runs of 0.5 s fit well within these 3 s, so the last sequence ends by itself.
    stepFor(world, 12, 0.25f);
    EXPECT_EQ(started, 3);
    EXPECT_FALSE(current.IsActive());
    EXPECT_FLOAT_EQ(v.a, 1.0f);
    EXPECT_EQ(world.Tweens().ActiveSequenceCount(), 0);
    EXPECT_EQ(world.Tweens().ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace engine
