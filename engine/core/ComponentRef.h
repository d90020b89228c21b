// A pointer to a component that one component keeps to another (a button's target graphic, a
// slider's fill rectangle). It reads as null once the component is destroyed, and never touches
// freed memory: the component's lifetime token is checked before the pointer is.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {

template <class T>
class ComponentRef final {
public:
    ComponentRef() = default;
    ComponentRef(T* component)  // NOLINT(google-explicit-constructor): assigned from plain pointers
        : mComponent(component), mLifetime(component != nullptr ? component->LifetimeToken() : std::weak_ptr<const void>{}) {}

    /// The component, or nullptr when none was set or it has been destroyed.
    T* Get() const {
        if (mComponent == nullptr || mLifetime.expired() || mComponent->IsDestroyed()) return nullptr;
        return mComponent;
    }

private:
    T* mComponent = nullptr;
    std::weak_ptr<const void> mLifetime;
};

}  // namespace engine
