/*
 * Runs the life cycle of objects and components: creation, waking, enabling, per-frame calls,
 * destruction and scene changes. New components pass through registerComponent, activate and wake,
 * which an open construction batch holds back until it closes. Destruction runs the callbacks,
 * unlinks the objects and parks them in mGraveyard, so that pointers held elsewhere in the frame
 * stay readable until flushDestroys frees them. Step drives all of it, and its loops rely on
 * mComponents being compacted only in flushDestroys, with null slots left until then.
 */
#include "engine/core/World.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/task/Completion.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

World* gCurrent = nullptr;

template <class F>
void forSubtree(GameObject& object, F&& f) {
    // The object comes before its children, and the child list is read after the call, so children
    // added by f to this object are visited too.
    f(object);
    const auto children = object.Children();  // callbacks may reparent
    for (GameObject* child : children) forSubtree(*child, f);
}

}  // namespace

World::World(std::unique_ptr<IClock> clock, std::uint64_t seed)
    : mClock(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      mRandom(seed),
      mTasks(std::make_unique<TaskScheduler>(*this)),
      mTweens(std::make_unique<TweenManager>(*this)),
      mInput(std::make_unique<Input>(*this)) {
    // Worlds nest: the former one is remembered here and restored by the destructor, which works
    // only if they are destroyed in reverse order of creation.
    mPrevious = gCurrent;
    gCurrent = this;
}

World::~World() {
    const CompletionFaults::Teardown teardown;
    mTearingDown = true;
    // A copy, since destroyNow erases each root from mRoots.
    const auto roots = mRoots;
    for (GameObject* root : roots) destroyNow(*root);
    mTasks->Clear();
    mTweens->Clear();
    mStatics.clear();
    mServices.clear();
    // The destroyed objects are still in memory while tasks, tweens, statics and services are
    // dropped above, so whatever those still point to is freed after them.
    mGraveyard.clear();
    mObjects.clear();
    gCurrent = mPrevious;
}

World& World::Current() {
    if (gCurrent == nullptr) throw std::logic_error("[World] no current world");
    return *gCurrent;
}

World* World::CurrentOrNull() { return gCurrent; }

void World::SetClock(std::unique_ptr<IClock> clock) {
    if (clock) mClock = std::move(clock);
}

// --- objects -----------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    mObjects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *mObjects.back();
    mRoots.push_back(&object);
    if (parent != nullptr) object.SetParent(parent);
    return object;
}

GameObject& World::Instantiate(const ObjectTemplate& description, GameObject* parent) {
    ConstructionBatch batch(*this);
    return instantiate(description, parent);
}

GameObject& World::instantiate(const ObjectTemplate& d, GameObject* parent) {
    GameObject& object = CreateObject(d.Name, parent);
    object.SetTag(d.Tag);
    // Written directly, without an applyActivation pass, because the template's components are
    // added only below.
    object.mActiveSelf = d.Active;
    Transform& t = object.GetTransform();
    t.SetLocalPosition(d.LocalPosition);
    t.SetLocalRotation(d.LocalRotation);
    t.SetLocalScale(d.LocalScale);
    // Own components go in before the children's, so the queue that EndConstruction walks wakes
    // parents ahead of their children.
    for (const auto& init : d.Components) init(object);
    for (const auto& child : d.Children) instantiate(child, &object);
    return object;
}

// A component on an inactive object is only listed here; applyActivation wakes it when the object
// becomes active.
void World::registerComponent(Component& component) {
    mComponents.push_back(&component);
    if (component.mOwner->ActiveInHierarchy()) activate(component);
}

// Calls Awake at most once in a component's life. During a batch the component is queued instead,
// and mWakeQueued keeps it from entering the queue twice.
void World::wake(Component& component) {
    if (component.mAwoken || component.mDestroyed) return;
    if (mConstructionDepth > 0) {
        if (!component.mWakeQueued) {
            component.mWakeQueued = true;
            mPendingWake.push_back(&component);
        }
        return;
    }
    // Set before the call, so that an Awake which leads back here does not run again.
    component.mAwoken = true;
    component.Awake();
}

void World::activate(Component& component) {
    wake(component);
    if (!component.mAwoken) return;  // queued in a construction batch
    // Looked at after wake, because Awake itself may have disabled the component or its object.
    // mEnabledCalled pairs each OnEnable with one OnDisable.
    if (component.mEnabled && !component.mEnabledCalled && component.IsActiveAndEnabled()) {
        component.mEnabledCalled = true;
        component.OnEnable();
    }
}

void World::deactivate(Component& component) {
    if (component.mEnabledCalled) {
        component.mEnabledCalled = false;
        component.OnDisable();
    }
    // After OnDisable, so that tasks it starts on this component are stopped as well.
    mTasks->StopAll(&component);
}

void World::applyActivation(GameObject& object, bool active) {
    // Callbacks may add components, which registerComponent handles itself. The count is therefore
    // fixed up front, and indexing keeps working if the vector reallocates.
    const auto components = object.mComponents.size();
    for (std::size_t i = 0; i < components; ++i) {
        Component& c = *object.mComponents[i];
        if (c.mDestroyed) continue;
        if (active) {
            activate(c);
        } else {
            deactivate(c);
        }
    }
    const auto children = object.mChildren;
    for (GameObject* child : children) {
        // A child switched off by its own flag was inactive before and stays so; its whole subtree
        // is skipped.
        if (child->mActiveSelf && !child->mDestroyed) applyActivation(*child, active);
    }
}

void World::EndConstruction() {
    // Only the outermost close goes on: at depth 2 the first call leaves 1 and returns, the second
    // reaches 0 and wakes the queue. A call with no batch open does nothing.
    if (mConstructionDepth == 0 || --mConstructionDepth > 0) return;
    // Taken out first, so that a batch opened by an Awake below fills and drains a list of its
    // own.
    auto pending = std::move(mPendingWake);
    mPendingWake.clear();
    for (Component* c : pending) {
        c->mWakeQueued = false;
        // Components of inactive objects leave the queue unwoken; with mWakeQueued cleared they
        // can be woken or queued again later.
        if (!c->mDestroyed && c->mOwner->ActiveInHierarchy()) activate(*c);
    }
}

// Only queues the object for flushDestroys; until then it stays alive and can be found. Repeated
// calls have no effect.
void World::Destroy(GameObject& object) {
    if (object.mDestroyed || object.mDestroyQueued) return;
    object.mDestroyQueued = true;
    mPendingDestroy.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.mDestroyed || component.mDestroyQueued) return;
    component.mDestroyQueued = true;
    mPendingComponentDestroy.push_back(&component);
}

void World::DestroyImmediate(GameObject& object) { destroyNow(object); }

void World::DontDestroyOnLoad(GameObject& object) {
    // runSceneLoad looks at the survival flag on roots only, so the object has to become one.
    if (object.mParent != nullptr) object.SetParent(nullptr, true);
    object.mSurvivesSceneLoad = true;
}

// OnDisable comes before OnDestroy, and a component that was never awoken gets no OnDestroy. The
// component stays in its object's list, marked destroyed, until flushDestroys removes it.
void World::destroyComponentNow(Component& c) {
    if (c.mDestroyed) return;
    const CompletionFaults::Teardown teardown;
    deactivate(c);
    c.mDestroyed = true;
    mComponentsDestroyed = true;
    if (c.mAwoken) c.OnDestroy();
    mTweens->OnDestroyed(&c);
    std::replace(mComponents.begin(), mComponents.end(), &c, static_cast<Component*>(nullptr));
}

void World::destroyNow(GameObject& object) {
    const CompletionFaults::Teardown teardown;
    if (object.mDestroyed) return;
    // Two passes: OnDisable runs through the whole subtree before any object in it is marked
    // destroyed, then the second pass marks each object and calls OnDestroy.
    forSubtree(object, [&](GameObject& o) {
        for (auto& c : o.mComponents) {
            if (!c->mDestroyed) deactivate(*c);
        }
    });
    forSubtree(object, [&](GameObject& o) {
        o.mDestroyed = true;
        for (auto& c : o.mComponents) {
            if (c->mDestroyed) continue;
            c->mDestroyed = true;
            mComponentsDestroyed = true;
            // Again, because an OnDisable later in the first pass may have started a task on a
            // component already stopped.
            mTasks->StopAll(c.get());
            if (c->mAwoken) c->OnDestroy();
            mTweens->OnDestroyed(c.get());
        }
        mTweens->OnDestroyed(&o);
    });
    if (object.mParent != nullptr) {
        std::erase(object.mParent->mChildren, &object);
        object.mParent = nullptr;
    } else {
        removeRoot(object);
    }
    // One pass over the world's lists for the whole subtree, not one per object and component:
    // a screen or a level goes with hundreds of each.
    std::vector<GameObject*> dead;
    // Keyed by address with an empty owner, which the pass over mObjects below fills in.
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned;
    std::unordered_set<const Component*> deadComponents;
    forSubtree(object, [&](GameObject& o) {
        dead.push_back(&o);
        owned.emplace(&o, nullptr);
        for (auto& c : o.mComponents) deadComponents.insert(c.get());
    });
    // Slots stay (nulled) while an update may be walking the list; flushDestroys compacts it.
    std::replace_if(mComponents.begin(), mComponents.end(), [&](const Component* c) { return deadComponents.contains(c); },
                    nullptr);
    // Survivors slide forward in creation order, which FindWithTag depends on. Destroying B in A,
    // B, C, D leaves A in place, moves B to owned, C to slot 1 and D to slot 2, and slot 3 is
    // erased.
    auto kept = mObjects.begin();
    for (auto& o : mObjects) {
        if (auto found = owned.find(o.get()); found != owned.end()) {
            found->second = std::move(o);
        } else {
            if (&*kept != &o) *kept = std::move(o);
            ++kept;
        }
    }
    mObjects.erase(kept, mObjects.end());
    // Into the graveyard in the subtree's order, parents first, as they were found.
    for (GameObject* o : dead) {
        if (auto& entry = owned[o]) mGraveyard.push_back(std::move(entry));
    }
}

void World::removeRoot(GameObject& object) { std::erase(mRoots, &object); }

void World::flushDestroys() {
    // Repeats until both queues are empty, as OnDisable and OnDestroy may queue more. An entry may
    // already have been destroyed directly; it is still in memory, because freeing waits until
    // after the loop, and its mDestroyed flag makes the call return early.
    while (!mPendingComponentDestroy.empty() || !mPendingDestroy.empty()) {
        auto components = std::move(mPendingComponentDestroy);
        mPendingComponentDestroy.clear();
        for (Component* c : components) destroyComponentNow(*c);
        auto objects = std::move(mPendingDestroy);
        mPendingDestroy.clear();
        for (GameObject* o : objects) destroyNow(*o);
    }
    const CompletionFaults::Teardown teardown;
    // Walking every object's components is for frames that destroyed some, not for every frame.
    if (mComponentsDestroyed) {
        for (auto& object : mObjects) {
            std::erase_if(object->mComponents, [](const auto& c) { return c->mDestroyed; });
        }
        std::erase(mComponents, nullptr);
        mComponentsDestroyed = false;
    }
    mGraveyard.clear();
}

GameObject* World::Find(std::string_view name) const {
    for (GameObject* root : mRoots) {
        if (root->mDestroyed || !root->mActiveSelf) continue;
        if (root->Name() == name) return root;
        // Pushed in reverse, so that the first child is popped first: children A, B, C go in as C,
        // B, A. A destroyed or inactive object hides everything below it.
        std::vector<GameObject*> stack(root->Children().rbegin(), root->Children().rend());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->mDestroyed || !o->mActiveSelf) continue;
            if (o->Name() == name) return o;
            stack.insert(stack.end(), o->Children().rbegin(), o->Children().rend());
        }
    }
    return nullptr;
}

GameObject* World::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    // Each name settles on its first match. With "a/b", if the first "a" has no "b" below it the
    // result is null, even if another "a" has one.
    GameObject* current = Find(path.substr(0, slash));
    while (current != nullptr && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        GameObject* next = nullptr;
        std::vector<GameObject*> stack(current->Children().rbegin(), current->Children().rend());
        while (!stack.empty() && next == nullptr) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->mDestroyed || !o->mActiveSelf) continue;
            if (o->Name() == name) {
                next = o;
            } else {
                stack.insert(stack.end(), o->Children().rbegin(), o->Children().rend());
            }
        }
        current = next;
    }
    return current;
}

// Goes by creation order, not by place in the tree as Find does.
GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : mObjects) {
        if (!o->mDestroyed && o->Tag() == tag && o->ActiveInHierarchy()) return o.get();
    }
    return nullptr;
}

// --- scenes ------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) { mScenes[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return mScenes.count(std::string(name)) != 0; }

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[World::LoadScene] unknown scene '{}'", name);
        return;
    }
    // Only noted here for runSceneLoad; a later call in the same frame replaces the name.
    mRequestedScene = std::string(name);
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->SceneName = std::string(name);
    if (!HasScene(name)) {
        Log::Error("[World::LoadSceneAsync] unknown scene '{}'", name);
        // Marked done although nothing loads, so that a caller waiting for IsDone does not wait
        // forever.
        op->IsDone = true;
        return op;
    }
    mAsyncLoad = op;
    return op;
}

// A plain request goes ahead of an async one. An async load takes two calls: the first raises
// Progress from 0 to 0.9 and returns, the next one replaces the scene.
void World::runSceneLoad() {
    std::string name;
    if (!mRequestedScene.empty()) {
        name = std::exchange(mRequestedScene, {});
    } else if (mAsyncLoad) {
        if (mAsyncLoad->Progress < 0.9f) {
            mAsyncLoad->Progress = 0.9f;  // "loaded", activated on the next frame
            return;
        }
        name = mAsyncLoad->SceneName;
    } else {
        return;
    }
    const auto roots = mRoots;
    for (GameObject* root : roots) {
        if (!root->mSurvivesSceneLoad) destroyNow(*root);
    }
    mActiveScene = name;
    {
        // The inner scope closes the batch before the operation is reported done, so the new
        // scene's active components have been woken by then.
        ConstructionBatch batch(*this);
        mScenes.at(name)(*this);
    }
    // A plain LoadScene of the same name completes a waiting async load too, which saves building
    // the scene twice.
    if (mAsyncLoad && mAsyncLoad->SceneName == name) {
        mAsyncLoad->Progress = 1.0f;
        mAsyncLoad->IsDone = true;
        mAsyncLoad.reset();
    }
}

// --- frames ------------------------------------------------------------------------------

void World::Step(float unscaledDelta) {
    mTime.BeginFrame(unscaledDelta);
    mInput->ProcessFrame();
    // Components registered during Start or Update lie beyond n and get their Start in the next
    // frame. Indices stay valid because the list does not shrink before flushDestroys.
    std::size_t n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (c != nullptr && c->mAwoken && !c->mStarted && c->IsActiveAndEnabled()) {
            c->mStarted = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (c != nullptr && c->mStarted && c->IsActiveAndEnabled()) c->Update();
    }
    mTasks->ResumeAll();
    mTweens->Update(mTime.DeltaTime(), mTime.UnscaledDeltaTime());
    n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (c != nullptr && c->mStarted && c->IsActiveAndEnabled()) c->LateUpdate();
    }
    // Objects queued this frame go before the old scene is torn down; the second flush frees that
    // scene and carries out destroys requested while loading.
    flushDestroys();
    runSceneLoad();
    flushDestroys();
    // A copy, so that hooks may add or remove hooks; one removed during this pass still runs a
    // last time.
    const auto hooks = mFrameEndHooks;
    for (const auto& [id, hook] : hooks) hook();
}

void World::SetApplicationFocus(bool hasFocus) {
    // Set before the callbacks, so that HasFocus already gives the new value inside them.
    mHasFocus = hasFocus;
    // Fingers held when the focus goes never come up: every backend and the harness lose them.
    if (!hasFocus) mInput->CancelAll();
    const std::size_t n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (c != nullptr && c->mAwoken && c->IsActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
}

void World::SetApplicationPause(bool paused) {
    const std::size_t n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (c != nullptr && c->mAwoken && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

int World::AddFrameEndHook(std::function<void()> hook) {
    const int id = mNextHookId++;
    mFrameEndHooks.emplace_back(id, std::move(hook));
    return id;
}

void World::RemoveFrameEndHook(int id) {
    std::erase_if(mFrameEndHooks, [id](const auto& h) { return h.first == id; });
}

}  // namespace engine
