// The search list panel: one slot per item to find, the item with SearchIndx k in slot k. It
// registers itself with UIManager as the items preview container while it lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace vellmoor::gameplay {

class HOGameHiddenItem;
class ItemPreviewImage;

class ItemsContainer final : public engine::Component {
public:
    static constexpr double FINISH_SLOT_INTERVAL_SECONDS = 0.1;

    explicit ItemsContainer(std::vector<ItemPreviewImage*> images) : mImages(std::move(images)) {}

    void Awake() override;
    void OnDestroy() override;

    /// Fills the slots with a level's starting list; slots without an item fade out. An item
    /// whose index has no slot is left out with a logged error.
    void SetImages(const std::vector<HOGameHiddenItem*>& items, bool silhouetteMode);
    ItemPreviewImage* GetItemPreview(std::string_view name) const;
    void ResetBombs();
    void ShowFinishAnim(std::function<void()> completeCallback);
    engine::GameObject* TutorActionGetBombCell() const;
    std::vector<std::string> GetItemsStatus() const;
    const std::vector<ItemPreviewImage*>& Images() const { return mImages; }

private:
    engine::Task finishAnim(std::function<void()> completeCallback);

    std::vector<ItemPreviewImage*> mImages;
};

}  // namespace vellmoor::gameplay
