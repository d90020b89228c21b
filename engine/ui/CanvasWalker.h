// Walks a root canvas's tree in drawing order (parents before children, children by sibling
// index), skipping inactive objects, and hands every enabled graphic over with its local-to-
// screen map and the state of the canvas groups above it. The draw list and the UI raycast
// both walk this way, so what is hit is what is drawn on top.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CanvasWalker final {
public:
    struct GroupState final {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    /// Calls visit(Graphic&, const Affine2& localToScreen, const Rect& localRect,
    /// const GroupState&) for each graphic.
    template <class Visit>
    static void Walk(const Canvas& root, Visit&& visit) {
        const Vec2 size = root.Size();
        const GameObject& o = root.Owner();
        walk(o, root.CanvasToScreen(), Rect{-0.5f * size.X, -0.5f * size.Y, size.X, size.Y},
             o.GetComponent<RectTransform>() != nullptr, GroupState{}, visit);
    }

private:
    // Each element's rectangle comes from its parent's, passed down, so the walk stays linear.
    template <class Visit>
    static void walk(const GameObject& object, const Affine2& map, const Rect& rect, bool hasRect, GroupState state,
                     Visit& visit) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        for (const auto& c : object.Components()) {
            if (c->IsDestroyed() || !c->Enabled()) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                if (group->IgnoreParentGroups()) state = GroupState{};
                state.Alpha *= group->Alpha();
                state.Interactable = state.Interactable && group->Interactable();
                state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts();
            }
        }
        if (hasRect) {
            for (const auto& c : object.Components()) {
                if (c->IsDestroyed() || !c->Enabled()) continue;
                if (auto* graphic = dynamic_cast<Graphic*>(c.get())) visit(*graphic, map, rect, state);
            }
        }
        for (const GameObject* child : object.Children()) {
            const RectTransform* rt = child->GetComponent<RectTransform>();
            Rect childRect{};
            if (rt != nullptr) {
                rt->SyncWithin(rect);
                childRect = rt->RectWithin(rect);
            }
            walk(*child, map * Affine2::Local(child->GetTransform()), childRect, rt != nullptr, state, visit);
        }
    }
};

}  // namespace engine
