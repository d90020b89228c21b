/*
 * Picks a free icon from a pool and starts its animation. An icon is free while its object is
 * inactive, so a finished animation returns it without a call here.
 */
#include "src/gameplay/FeedbackIcon.h"
#include "src/gameplay/MissIconsPool.h"
#include "src/gameplay/SuccessIconsPool.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace vellmoor::gameplay {

namespace {

// Null when no icon is free; the callers then show nothing and pass the null on.
FeedbackIcon* firstIdle(const std::vector<FeedbackIcon*>& icons) {
    const auto it = std::find_if(icons.begin(), icons.end(), [](const FeedbackIcon* i) { return !i->Busy(); });
    return it == icons.end() ? nullptr : *it;
}

}  // namespace

FeedbackIcon* SuccessIconsPool::ShowSuccessIcon(int pointsShow) {
    FeedbackIcon* icon = firstIdle(mIconsPool);
    if (icon != nullptr) icon->StartAnim(pointsShow);
    return icon;
}

void SuccessIconsPool::ResetAll() {
    // Deactivating an icon also frees it for the next find.
    for (auto* icon : mIconsPool) icon->Owner().SetActive(false);
}

FeedbackIcon* MissIconsPool::ShowMissIcon(bool showPenalty) {
    FeedbackIcon* icon = firstIdle(mIcons);
    if (icon != nullptr) icon->ShowMistake(showPenalty);
    return icon;
}

}  // namespace vellmoor::gameplay
