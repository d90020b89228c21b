/*
 * Keeps a tree of objects consistent while they are moved, reordered, searched and switched on or
 * off. SetParent moves an object between a parent's child list and the World's roots, and sibling
 * order is its place in that list. Activity changes are found by comparing the effective state
 * before and after, and the World is told only when the two differ.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <algorithm>
#include <limits>

namespace engine {

GameObject::GameObject(World& world, std::string name) : mWorld(world), mName(std::move(name)), mTransform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->mParent) {
        if (!o->mActiveSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active || mDestroyed) return;
    // Taken before the flag changes, since refreshActive needs the old effective state. Under an
    // inactive parent both states are false, so the World is not told.
    const bool was = ActiveInHierarchy();
    mActiveSelf = active;
    refreshActive(was);
}

void GameObject::refreshActive(bool wasActive) {
    const bool now = ActiveInHierarchy();
    if (now != wasActive) mWorld.applyActivation(*this, now);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == mParent || parent == this) return;
    for (GameObject* p = parent; p != nullptr; p = p->mParent) {
        if (p == this) return;  // would make a cycle
    }
    // World values and effective activity are read while the old parent is still linked; after the
    // relink they would come from the new ancestors.
    const Vec3 position = mTransform.Position();
    const float rotation = mTransform.Rotation();
    const Vec3 scale = mTransform.LossyScale();
    const bool was = ActiveInHierarchy();
    if (mParent != nullptr) {
        std::erase(mParent->mChildren, this);
    } else {
        mWorld.removeRoot(*this);
    }
    mParent = parent;
    if (parent != nullptr) {
        parent->mChildren.push_back(this);
        mSurvivesSceneLoad = false;
    } else {
        mWorld.mRoots.push_back(this);
    }
    if (keepWorld) {
        mTransform.SetPosition(position);
        mTransform.SetRotation(rotation);
        // World scale is divided by the new parent's: 6 under a parent of 2 gives a local 3. A
        // zero parent axis gives 0 instead of a division by zero.
        const Vec3 ps = parent != nullptr ? parent->mTransform.LossyScale() : Vec3::One();
        mTransform.SetLocalScale({ps.X != 0 ? scale.X / ps.X : 0, ps.Y != 0 ? scale.Y / ps.Y : 0,
                                  ps.Z != 0 ? scale.Z / ps.Z : 0});
    }
    refreshActive(was);
}

GameObject* GameObject::Child(std::string_view name) const {
    for (GameObject* c : mChildren) {
        if (c->mName == name && !c->mDestroyed) return c;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (GameObject* c : mChildren) {
        if (c->mDestroyed) continue;
        if (c->mName == name) return c;
        if (GameObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* current = this;
    // An empty path returns this object; a missing name makes current null and ends the loop.
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        current = current->Child(name);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

int GameObject::SiblingIndex() const {
    const auto& list = mParent != nullptr ? mParent->mChildren : mWorld.mRoots;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = mParent != nullptr ? mParent->mChildren : mWorld.mRoots;
    // Erased first, so the bound is the count of the others: among three siblings, an index of 9
    // clamps to 2, the end.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and list entry are set before registration, because that can wake the component at
    // once.
    c.mOwner = this;
    mComponents.push_back(std::move(component));
    mWorld.registerComponent(c);
}

}  // namespace engine
