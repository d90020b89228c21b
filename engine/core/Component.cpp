/*
 * Reaches the transform, the World and its task scheduler through mOwner, so these calls need a
 * component already attached to an object. Tasks are started, found and stopped with this
 * component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

Transform& Component::GetTransform() const { return mOwner->GetTransform(); }

World& Component::GetWorld() const { return mOwner->GetWorld(); }

// mLifetime is the only lasting strong reference, so tokens expire when the component is freed,
// not when it is marked destroyed.
std::weak_ptr<const void> Component::LifetimeToken() const {
    if (!mLifetime) mLifetime = std::make_shared<const bool>(true);
    return mLifetime;
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // On an inactive object only the flag changes, with no callback.
    if (mDestroyed || !mOwner->ActiveInHierarchy()) return;
    if (enabled) {
        GetWorld().activate(*this);
    } else if (mEnabledCalled) {
        // Cleared before the callback, so that enabling the component again inside OnDisable isn't
        // overwritten afterwards.
        mEnabledCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const { return mEnabled && !mDestroyed && mOwner->ActiveInHierarchy(); }

void Component::StartTask(Task task, std::string_view name) { GetWorld().Tasks().Start(this, std::move(task), name); }

void Component::StopTask(std::string_view name) { GetWorld().Tasks().StopByName(this, name); }

void Component::StopAllTasks() { GetWorld().Tasks().StopAll(this); }

bool Component::IsTaskRunning(std::string_view name) const { return GetWorld().Tasks().IsRunning(this, name); }

}  // namespace engine
