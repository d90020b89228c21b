/*
 * Pins down the order in which a World calls its components and when objects come and go. Most
 * tests attach a Probe, which appends each call to a log owned by the test, and compare the whole
 * log, so an extra or misplaced call fails as surely as a missing one. Changes asked for between
 * frames are followed by a Step, since destroying objects and loading scenes take effect there.
 */
#include "engine/core/World.h"

#include "engine/task/TaskScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records every lifecycle call with the object's name.
class Probe final : public Component {
public:
    explicit Probe(std::vector<std::string>& log) : mLog(log) {}
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { note(focus ? "Focus" : "Unfocus"); }

private:
    // Gives entries such as "a.Awake", so one log can show the order across several objects.
    void note(const char* what) { mLog.push_back(Owner().Name() + "." + what); }
    // Declared by the test before its World, so the log is still there for calls made while the
    // world is torn down.
    std::vector<std::string>& mLog;
};

TEST(World, LifecycleRunsInItsOrderAcrossFrames) {
    std::vector<std::string> log;
    World world;
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Probe>(log);
    // Awake and OnEnable run inside AddComponent on an active object, while Start waits for the
    // first Step.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                             "a.Update", "a.LateUpdate"}));
    log.clear();
    world.Destroy(a);
    EXPECT_TRUE(log.empty()) << "destroy is deferred to the end of the frame";
    world.Step(0.016f);
    // The object still gets its updates in the frame that removes it, and OnDisable comes before
    // OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(World, InactiveObjectsWakeWhenFirstActivated) {
    std::vector<std::string> log;
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent);
    // The parent is switched off before the component is added. The child counts as inactive
    // through it, so even Awake is held back until the parent is activated.
    parent.SetActive(false);
    child.AddComponent<Probe>(log);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
}

TEST(World, ConstructionBatchWakesAfterTheWholeTreeExists) {
    std::vector<std::string> log;
    World world;
    ObjectTemplate root;
    root.Name = "root";
    root.Components.push_back([&](GameObject& o) { o.AddComponent<Probe>(log); });
    ObjectTemplate child;
    child.Name = "child";
    child.Components.push_back([&](GameObject& o) {
        // This entry stands before root.Awake in the log, which proves that the child was built
        // before anything woke.
        log.push_back("built child");
        o.AddComponent<Probe>(log);
    });
    // push_back stores a copy, so the child has to be complete by now; later changes to it would
    // not reach root.
    root.Children.push_back(child);
    world.Instantiate(root);
    EXPECT_EQ(log, (std::vector<std::string>{"built child", "root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable"}));
}

TEST(World, SceneLoadKeepsSurvivorsAndResetsTheRest) {
    std::vector<std::string> log;
    World world;
    world.RegisterScene("main", [&](World& w) { w.CreateObject("fresh").AddComponent<Probe>(log); });
    GameObject& keep = world.CreateObject("keep");
    world.DontDestroyOnLoad(keep);
    world.CreateObject("old").AddComponent<Probe>(log);
    // Drops the Awake and OnEnable that old logged when it was added.
    log.clear();
    // Old still runs a full frame, because the load takes effect at the end of the Step. Fresh is
    // awake by then but gets its Start in a later frame.
    world.LoadScene("main");
    world.Step(0.016f);
    EXPECT_NE(world.Find("keep"), nullptr);
    EXPECT_EQ(world.Find("old"), nullptr);
    EXPECT_NE(world.Find("fresh"), nullptr);
    EXPECT_EQ(world.ActiveSceneName(), "main");
    EXPECT_EQ(log, (std::vector<std::string>{"old.Start", "old.Update", "old.LateUpdate", "old.OnDisable",
                                             "old.OnDestroy", "fresh.Awake", "fresh.OnEnable"}));
}

TEST(World, FocusReachesActiveComponentsOnly) {
    std::vector<std::string> log;
    World world;
    world.CreateObject("on").AddComponent<Probe>(log);
    GameObject& off = world.CreateObject("off");
    off.AddComponent<Probe>(log);
    off.SetActive(false);
    // Switching the object off has logged an OnDisable, so the log is emptied after it and not
    // before.
    log.clear();
    world.SetApplicationFocus(false);
    EXPECT_EQ(log, (std::vector<std::string>{"on.Unfocus"}));
    EXPECT_FALSE(world.HasFocus());
}

TEST(World, FindPathLooksBelowAtAnyDepth) {
    World world;
    GameObject& screen = world.CreateObject("FinishScreen");
    GameObject& panel = world.CreateObject("panel", &screen);
    world.CreateObject("closeBtn", &panel);
    // The button lies under panel, which the path may skip.
    EXPECT_NE(world.FindPath("FinishScreen/closeBtn"), nullptr);
    // Levels may be skipped but not reversed: FinishScreen is above panel, not below it.
    EXPECT_EQ(world.FindPath("panel/FinishScreen"), nullptr);
    panel.SetActive(false);
    // An object under an inactive parent is not found, although it still exists.
    EXPECT_EQ(world.FindPath("FinishScreen/closeBtn"), nullptr);
}

struct Counter {
    int Value = 0;
};

TEST(World, ClassWideStateIsFreshInEveryWorld) {
    {
        World world;
        world.Static<Counter>().Value = 5;
        // Current gives the world made last, so code without a reference to it reaches the same
        // Counter.
        EXPECT_EQ(World::Current().Static<Counter>().Value, 5);
    }
    // The first world ended with the block above, and its value of 5 went with it.
    World world;
    EXPECT_EQ(world.Static<Counter>().Value, 0);
}

TEST(World, TransformComposesTheParentChain) {
    World world;
    GameObject& parent = world.CreateObject("p");
    parent.GetTransform().SetLocalPosition({10, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = world.CreateObject("c", &parent);
    child.GetTransform().SetLocalPosition({1, 0});
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 0),
    // which gives (10, 2). Another order of these steps would end elsewhere.
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.X, 10, 1e-4);
    EXPECT_NEAR(p.Y, 2, 1e-4);
    // The way back: the child's own world position is the origin of its local space.
    const Vec2 back = child.GetTransform().InverseTransformPoint({10, 2});
    EXPECT_NEAR(back.X, 0, 1e-4);
    EXPECT_NEAR(back.Y, 0, 1e-4);
    // With true the child keeps its place in the world when it loses its parent, so Y stays 2 and
    // does not fall back to the local 0.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.GetTransform().Position().Y, 2, 1e-4);
}

}  // namespace
}  // namespace engine
