// Settings shared by a UI subtree: an alpha that multiplies every graphic below, whether the
// selectables below can be used, and whether the graphics below catch pointers at all.
//
// Groups nest: alphas multiply and a "no" anywhere up the chain wins, up to and including a
// group that ignores its parent groups. A disabled group component has no effect. A graphic
// under a group that does not block raycasts lets the pointer through to what lies below; one
// under a group that is not interactable still catches the pointer, but selectables under it
// ignore it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
public:
    float Alpha() const { return mAlpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    bool BlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { mIgnoreParentGroups = ignore; }

    /// The product of the alphas of the groups over the object (itself included).
    static float GroupAlpha(const GameObject& object);
    /// Whether every group over the object is interactable.
    static bool GroupsAllowInteraction(const GameObject& object);
    /// Whether every group over the object blocks raycasts.
    static bool GroupsAllowRaycasts(const GameObject& object);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

}  // namespace engine
