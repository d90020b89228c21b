// A node of the scene graph: a name, a tag, an active flag, a transform, a parent, children and
// components. Objects are owned by their World; a pointer to one stays valid until the end of
// the frame in which it is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class World;

class GameObject final {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    /// The object's own flag.
    bool ActiveSelf() const { return mActiveSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    /// Activates or deactivates the object; its components see OnEnable / OnDisable as their
    /// effective state changes, and deactivation stops their tasks.
    void SetActive(bool active);

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }
    World& GetWorld() const { return mWorld; }

    GameObject* Parent() const { return mParent; }
    /// Moves the object under a new parent (nullptr: a root). With keepWorld the world position,
    /// rotation and scale stay as they are; otherwise the local values do.
    void SetParent(GameObject* parent, bool keepWorld = false);
    const std::vector<GameObject*>& Children() const { return mChildren; }
    /// The direct child of that name, or nullptr.
    GameObject* Child(std::string_view name) const;
    /// The first descendant of that name, depth first, or nullptr.
    GameObject* FindDescendant(std::string_view name) const;
    /// A path of names joined by '/' below this object, each a direct child of the previous.
    GameObject* FindPath(std::string_view path) const;
    /// Position among the parent's children (or among the roots).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Adds a component; it is woken at once unless a construction batch is open.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : mComponents) {
            if (auto* t = as<T>(c.get()); t != nullptr && !c->IsDestroyed()) return t;
        }
        return nullptr;
    }
    /// This object's component or the first in its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : mChildren) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : mComponents) {
            if (auto* t = as<T>(c.get()); t != nullptr && !c->IsDestroyed()) out.push_back(t);
        }
        for (GameObject* child : mChildren) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->mParent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    bool IsDestroyed() const { return mDestroyed; }
    /// Whether the object lives on when LoadScene replaces the scene (roots only).
    bool SurvivesSceneLoad() const { return mSurvivesSceneLoad; }

private:
    friend class World;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool wasActive);

    // A final component class is matched by its exact type, a pointer comparison where a cast
    // searches the class hierarchy: layout asks for the rects and canvases up the parents of
    // every element, every frame.
    template <class T>
    static T* as(Component* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    World& mWorld;
    std::string mName;
    std::string mTag;
    bool mActiveSelf = true;
    bool mDestroyed = false;
    bool mDestroyQueued = false;
    bool mSurvivesSceneLoad = false;
    Transform mTransform;
    GameObject* mParent = nullptr;
    std::vector<GameObject*> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
};

}  // namespace engine
