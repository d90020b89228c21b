/*
 * Translates a scene's close-word events into changes on the bomb item's preview slot. Watch
 * subscribes the three handlers, and each finds the slot afresh by item name, doing nothing to it
 * when the list, the item or the slot is absent. The last handler also passes the explosion on to
 * the owner.
 */
#include "src/gameplay/BombFuseDisplay.h"

#include "engine/log/Log.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/ui/UIManager.h"

#include <utility>

namespace vellmoor::gameplay {

namespace {

ItemPreviewImage* slotOf(const HOGameHiddenItem* item) {
    auto* list = ui::UIManager::ItemsPreviewContainer();
    return list != nullptr && item != nullptr ? list->GetItemPreview(item->ItemName()) : nullptr;
}

}  // namespace

BombFuseDisplay::BombFuseDisplay(std::function<void()> exploded) : mExploded(std::move(exploded)) {}

void BombFuseDisplay::Watch(HOGameSceneManager& scene) {
    mScene = &scene;
    // Each Remove before an Add keeps a scene that is watched twice from calling the handlers
    // twice per event.
    scene.OnItemCloseWordStartEvent.Remove(this, &BombFuseDisplay::onStarted);
    scene.OnItemCloseWordStartEvent.Add(this, &BombFuseDisplay::onStarted);
    scene.OnItemCloseWordProgressEvent.Remove(this, &BombFuseDisplay::onProgress);
    scene.OnItemCloseWordProgressEvent.Add(this, &BombFuseDisplay::onProgress);
    scene.OnItemCloseWordCompleteEvent.Remove(this, &BombFuseDisplay::onExploded);
    scene.OnItemCloseWordCompleteEvent.Add(this, &BombFuseDisplay::onExploded);
}

void BombFuseDisplay::onStarted(HOGameHiddenItem* item) {
    engine::Log::Info("bomb started");
    if (auto* slot = slotOf(item)) slot->UpdateBombProgress(0.0f);
}

void BombFuseDisplay::onProgress(HOGameHiddenItem* item, float progressValue) {
    if (auto* slot = slotOf(item)) {
        slot->UpdateBombProgress(progressValue);
        // Evaluated on each progress event, so the warning starts at exactly 5 seconds left and
        // clears if the remaining time rises above that.
        slot->SetBombWarning(mScene != nullptr && mScene->CloseWordSec() <= WARNING_SECONDS);
    }
}

void BombFuseDisplay::onExploded(const std::vector<HOGameHiddenItem*>& items) {
    engine::Log::Info("bomb exploded");
    if (auto* slot = slotOf(items.empty() ? nullptr : items.front())) slot->ResetBomb();
    // Runs even when no slot was found, so the constructor must be given a non-empty function;
    // calling an empty one throws.
    mExploded();
}

}  // namespace vellmoor::gameplay
