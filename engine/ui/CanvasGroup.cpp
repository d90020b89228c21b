#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

// Calls f on every enabled group from the object upwards, until f returns false or a group
// that ignores its parents has been visited.
template <class F>
void forGroups(const GameObject& object, F&& f) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group == nullptr || group->IsDestroyed() || !group->Enabled()) continue;
            if (!f(*group) || group->IgnoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    forGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    forGroups(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject& object) {
    bool allowed = true;
    forGroups(object, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

}  // namespace engine
