// Base of every behaviour attached to a GameObject. The lifecycle contract:
//
//  - Awake: once, right after the component is added to an active object, or when its object
//    first becomes active. Components added by Instantiate or by a scene build are all
//    constructed first and then woken in tree order, so Awake may look up siblings and children.
//  - OnEnable: after Awake, and each time the component becomes active and enabled again.
//  - Start: once, at the first frame in which the component is active and enabled, before its
//    first Update. A component added during a frame starts on the next frame.
//  - Update / LateUpdate: every frame while active and enabled (see World::Step for the order).
//  - OnDisable: when it stops being active and enabled (disabled, object deactivated, destroyed).
//  - OnDestroy: once, when destroyed (only if it was ever awoken).
//  - OnApplicationFocus(bool) / OnApplicationPause(bool): while active and enabled.
//
// Overrides need not call the base. Deactivating the object stops the component's tasks;
// disabling only the component does not. Destroying it stops them too.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class World;
class Task;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    GameObject& Owner() const { return *mOwner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return mEnabled; }
    /// Enables or disables the component; OnEnable / OnDisable follow when that changes
    /// whether it is active and enabled.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return mDestroyed; }
    /// A token that expires when the component is freed; ComponentRef holds it to know whether
    /// a pointer it keeps may still be read.
    std::weak_ptr<const void> LifetimeToken() const;

    /// Starts a task owned by this component; it runs at once up to its first wait.
    void StartTask(Task task, std::string_view name = {});
    /// Stops (destroys) every running task of this component with that name.
    void StopTask(std::string_view name);
    void StopAllTasks();
    /// Whether a task of that name is running.
    bool IsTaskRunning(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;

    GameObject* mOwner = nullptr;
    mutable std::shared_ptr<const bool> mLifetime;  // made on first request
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    bool mDestroyed = false;
    bool mWakeQueued = false;
    bool mDestroyQueued = false;
};

}  // namespace engine
