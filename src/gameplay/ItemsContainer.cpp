/*
 * Spreads a level's starting list over the slots by search index and passes panel-wide requests on
 * to them. SetImages empties the whole panel before filling it, so nothing from the previous level
 * stays in use. The finish animation runs as a task that starts the slots one after another and
 * waits for the last.
 */
#include "src/gameplay/ItemsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/ui/UIManager.h"

#include <memory>

namespace vellmoor::gameplay {

void ItemsContainer::Awake() { ui::UIManager::RegisterItemsPreviewContainer(this); }

void ItemsContainer::OnDestroy() {
    // Another panel may have registered since, and its registration must survive this one's end.
    if (ui::UIManager::ItemsPreviewContainer() == this) ui::UIManager::RegisterItemsPreviewContainer(nullptr);
}

void ItemsContainer::SetImages(const std::vector<HOGameHiddenItem*>& items, bool silhouetteMode) {
    for (auto* slot : mImages) slot->Vacate();
    for (auto* item : items) {
        const int index = item->SearchIndx();
        // With 8 slots the valid indices are 0 to 7, so 8 or a negative index is skipped.
        if (index < 0 || index >= static_cast<int>(mImages.size())) {
            engine::Log::Error("[ItemsContainer] item {} has list index {} but the panel has {} slots",
                               item->ItemName(), index, mImages.size());
            continue;
        }
        auto* slot = mImages[static_cast<std::size_t>(index)];
        slot->Init(item->ItemName(), item->GetSprite(), silhouetteMode);
        // An item already switched off gets its picture first, so that the found mark has
        // something to copy, and then hides without a fade.
        if (!item->Owner().ActiveSelf()) slot->HideImageImmediate();
    }
}

ItemPreviewImage* ItemsContainer::GetItemPreview(std::string_view name) const {
    for (auto* slot : mImages) {
        if (slot->ItemName() == name) return slot;
    }
    return nullptr;
}

void ItemsContainer::ResetBombs() {
    for (auto* slot : mImages) slot->ResetBomb();
}

void ItemsContainer::ShowFinishAnim(std::function<void()> completeCallback) {
    StartTask(finishAnim(std::move(completeCallback)), "finishAnim");
}

engine::Task ItemsContainer::finishAnim(std::function<void()> completeCallback) {
    // Shared, because the slot's animation may outlive this task.
    auto lastDone = std::make_shared<bool>(mImages.empty());
    for (std::size_t i = 0; i < mImages.size(); ++i) {
        const bool last = i + 1 == mImages.size();
        mImages[i]->ShowFinishAnim(last ? std::function<void()>([lastDone] { *lastDone = true; }) : nullptr);
        // With 8 slots the last pop starts after about 0.7 s, and the callback follows some 0.3 s
        // later.
        if (!last) co_await engine::WaitSeconds{FINISH_SLOT_INTERVAL_SECONDS};
    }
    while (!*lastDone) co_await engine::NextFrame{};
    if (completeCallback) completeCallback();
}

engine::GameObject* ItemsContainer::TutorActionGetBombCell() const {
    for (auto* slot : mImages) {
        if (slot->IsBomb()) return &slot->Owner();
    }
    return nullptr;
}

std::vector<std::string> ItemsContainer::GetItemsStatus() const {
    std::vector<std::string> out;
    out.reserve(mImages.size());
    for (const auto* slot : mImages) out.push_back(slot->Status());
    return out;
}

}  // namespace vellmoor::gameplay
