// The World: one per process (and one per test). It owns the objects, the scenes, time, the
// wall clock, randomness, tasks, tweens, input, the services and the class-wide state.
//
// Frame order of Step(dt):
//   1. time advances (game time by dt × time scale, capped; real time by dt);
//   2. input: touches are read and pointer events delivered (UI first, then hit shapes);
//   3. Start of components that have not started, then Update of every active component;
//   4. tasks whose wait is over are resumed;
//   5. tweens advance;
//   6. LateUpdate;
//   7. deferred destroys are carried out;
//   8. a requested scene load replaces the scene.
// The backend draws after Step returns. All callbacks run on the thread that calls Step.
//
// Class-wide state: game code that the design keeps class-wide keeps it in Static<T>(), a slot
// of the current World that is created on first use and dropped with the World, so a fresh
// World (every test) starts from a fresh state.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TaskScheduler;
class TweenManager;
class Input;

/// A progressive scene load (LoadSceneAsync). Progress goes 0 → 0.9 while loading and 1 once
/// the new scene is in place.
struct SceneLoadOperation final {
    std::string SceneName;
    float Progress = 0.0f;
    bool IsDone = false;
};

class World final {
public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(std::unique_ptr<IClock> clock = nullptr, std::uint64_t seed = 0x5eed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys every object (OnDisable, OnDestroy; no focus calls), the tasks, the tweens, the
    /// class-wide state and the services, in that order.
    ~World();

    /// The World of this process; a logic error when there is none.
    static World& Current();
    static World* CurrentOrNull();

    // --- objects -------------------------------------------------------------------------
    /// A fresh active object, a root or a child of parent.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Builds a fresh tree from a template (all components woken after the whole tree exists).
    GameObject& Instantiate(const ObjectTemplate& description, GameObject* parent = nullptr);
    /// Destroys at the end of the frame (children too). The tweens an object or component
    /// owns or targets die with it (TweenManager::OnDestroyed), without their callbacks.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroys at once; tasks of the object that are running finish their current step first.
    void DestroyImmediate(GameObject& object);
    /// Keeps a root object alive across LoadScene.
    void DontDestroyOnLoad(GameObject& object);

    const std::vector<GameObject*>& Roots() const { return mRoots; }
    /// The first active object of that name, depth first over the roots.
    GameObject* Find(std::string_view name) const;
    /// Names joined by '/': the first is found anywhere in the tree, each next one below the
    /// previous one (at any depth). Active objects only.
    GameObject* FindPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    /// The first component of type T in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : mComponents) {
            if (c == nullptr || c->IsDestroyed()) continue;
            if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : mComponents) {
            if (c == nullptr || c->IsDestroyed()) continue;
            if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    /// Every live component in creation order (entries may be null until the frame ends).
    const std::vector<Component*>& AllComponents() const { return mComponents; }

    /// While a batch is open, added components are woken only when the outermost batch closes.
    void BeginConstruction() { ++mConstructionDepth; }
    void EndConstruction();

    // --- scenes --------------------------------------------------------------------------
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the scene at the end of the current frame: every root object that does not
    /// survive scene loads is destroyed, then the scene's builder runs.
    void LoadScene(std::string_view name);
    /// As LoadScene, spread over frames with visible progress.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    const std::string& ActiveSceneName() const { return mActiveScene; }

    // --- frames and the application ------------------------------------------------------
    /// Runs one frame of the given real duration in seconds.
    void Step(float unscaledDelta);
    /// The operating system gave or took the focus; delivered at once. Losing it cancels every
    /// finger that is down (the cancellations are routed in the next frame).
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPause(bool paused);
    bool HasFocus() const { return mHasFocus; }

    Time& GetTime() { return mTime; }
    const Time& GetTime() const { return mTime; }
    IClock& Clock() const { return *mClock; }
    void SetClock(std::unique_ptr<IClock> clock);
    Random& GetRandom() { return mRandom; }
    TaskScheduler& Tasks() { return *mTasks; }
    TweenManager& Tweens() { return *mTweens; }
    Input& GetInput() { return *mInput; }

    // --- services and class-wide state ---------------------------------------------------
    template <class T>
    void ProvideService(std::unique_ptr<T> service) {
        const std::type_index key(typeid(T));
        mServices.erase(key);
        mServices.emplace(key, Slot(service.release(), [](void* p) { delete static_cast<T*>(p); }));
    }
    template <class T>
    bool HasService() const {
        return mServices.count(std::type_index(typeid(T))) != 0;
    }
    /// The service provided for T; a logic error when none was provided.
    template <class T>
    T& Service() const {
        auto it = mServices.find(std::type_index(typeid(T)));
        if (it == mServices.end()) throw std::logic_error(std::string("[World] no service: ") + typeid(T).name());
        return *static_cast<T*>(it->second.get());
    }
    /// Class-wide state of type T, created on first use.
    template <class T>
    T& Static() {
        const std::type_index key(typeid(T));
        auto it = mStatics.find(key);
        if (it == mStatics.end()) {
            it = mStatics.emplace(key, Slot(new T(), [](void* p) { delete static_cast<T*>(p); })).first;
        }
        return *static_cast<T*>(it->second.get());
    }

    /// Called at the end of every Step (after the scene load); for engine modules that keep
    /// per-frame state (renderer dirty flags, snapshots). Returns an id for RemoveFrameEndHook.
    int AddFrameEndHook(std::function<void()> hook);
    void RemoveFrameEndHook(int id);

private:
    friend class GameObject;
    friend class Component;
    using Slot = std::unique_ptr<void, void (*)(void*)>;

    void registerComponent(Component& component);
    void applyActivation(GameObject& object, bool active);
    void wake(Component& component);
    void activate(Component& component);
    void deactivate(Component& component);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void flushDestroys();
    void runSceneLoad();
    void removeRoot(GameObject& object);
    GameObject& instantiate(const ObjectTemplate& description, GameObject* parent);

    std::unique_ptr<IClock> mClock;
    Time mTime;
    Random mRandom;
    std::unique_ptr<TaskScheduler> mTasks;
    std::unique_ptr<TweenManager> mTweens;
    std::unique_ptr<Input> mInput;

    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<GameObject*> mRoots;
    std::vector<Component*> mComponents;
    std::vector<Component*> mPendingWake;
    std::vector<GameObject*> mPendingDestroy;
    std::vector<Component*> mPendingComponentDestroy;
    std::vector<std::unique_ptr<GameObject>> mGraveyard;  // destroyed objects freed at frame end
    bool mComponentsDestroyed = false;  // since the last frame's end: their lists want compacting
    int mConstructionDepth = 0;
    bool mHasFocus = true;
    bool mTearingDown = false;

    std::unordered_map<std::string, SceneBuilder> mScenes;
    std::string mActiveScene;
    std::string mRequestedScene;
    std::shared_ptr<SceneLoadOperation> mAsyncLoad;

    std::unordered_map<std::type_index, Slot> mServices;
    std::unordered_map<std::type_index, Slot> mStatics;
    std::vector<std::pair<int, std::function<void()>>> mFrameEndHooks;
    int mNextHookId = 1;
    World* mPrevious = nullptr;
};

/// Opens a construction batch for its lifetime.
class ConstructionBatch final {
public:
    explicit ConstructionBatch(World& world) : mWorld(world) { mWorld.BeginConstruction(); }
    ~ConstructionBatch() { mWorld.EndConstruction(); }
    ConstructionBatch(const ConstructionBatch&) = delete;
    ConstructionBatch& operator=(const ConstructionBatch&) = delete;

private:
    World& mWorld;
};

}  // namespace engine
