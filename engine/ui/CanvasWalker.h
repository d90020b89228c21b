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

    /// Calls visit(Graphic&, const Affine2& localToScreen, const GroupState&) for each graphic.
    template <class Visit>
    static void Walk(const Canvas& root, Visit&& visit) {
        walk(root.Owner(), root.CanvasToScreen(), GroupState{}, visit);
    }

private:
    template <class Visit>
    static void walk(const GameObject& object, const Affine2& map, GroupState state, Visit& visit) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        for (const auto& c : object.Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group == nullptr || group->IsDestroyed() || !group->Enabled()) continue;
            if (group->IgnoreParentGroups()) state = GroupState{};
            state.Alpha *= group->Alpha();
            state.Interactable = state.Interactable && group->Interactable();
            state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts();
        }
        for (const auto& c : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (graphic != nullptr && !graphic->IsDestroyed() && graphic->Enabled() &&
                graphic->GetRectTransform() != nullptr) {
                visit(*graphic, map, state);
            }
        }
        for (const GameObject* child : object.Children()) {
            if (const auto* rt = child->GetComponent<RectTransform>()) rt->SyncTransform();
            walk(*child, map * Affine2::Local(child->GetTransform()), state, visit);
        }
    }
};

}  // namespace engine
