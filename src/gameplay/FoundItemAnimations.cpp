/*
 * Plays out a find over the search list. For each item, play builds a picture at the item's place
 * on the screen, launches its flight, hides the item and closes its slot, then starts a
 * half-second sequence kept in mRunning. The sequence's end hands the items to mLanded, destroys
 * the picture and removes the entry. KillAll and StopAll empty mRunning early.
 */
#include "src/gameplay/FoundItemAnimations.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/FoundItemFlight.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/ui/UIManager.h"

#include <utility>

namespace vellmoor::gameplay {

namespace {

constexpr float FOUND_ANIM_HALF_SECONDS = 0.25f;

}  // namespace

FoundItemAnimations::FoundItemAnimations(engine::Component& owner, engine::RectTransform* canvasUI,
                                         Landed landed)
    : mOwner(owner), mCanvasUI(canvasUI), mLanded(std::move(landed)) {}

void FoundItemAnimations::Play(const HOGameSceneManager& scene, const Items& items) {
    for (std::size_t k = 0; k < items.size(); ++k) play(scene, items, k);
}

void FoundItemAnimations::KillAll() {
    for (auto& running : mRunning) {
        running.Seq.Kill();
        // Picture is null for an entry started without a camera, slot or panel rectangle.
        if (running.Picture != nullptr) mOwner.GetWorld().Destroy(*running.Picture);
    }
    mRunning.clear();
}

void FoundItemAnimations::StopAll() {
    for (auto& running : mRunning) running.Seq.Kill();
    mRunning.clear();
}

void FoundItemAnimations::play(const HOGameSceneManager& scene, const Items& items,
                               std::size_t index) {
    HOGameHiddenItem* item = items[index];
    auto& world = mOwner.GetWorld();
    auto& tweens = world.Tweens();
    auto* list = ui::UIManager::ItemsPreviewContainer();
    ItemPreviewImage* slot = list != nullptr ? list->GetItemPreview(item->ItemName()) : nullptr;
    engine::Camera* cam = scene.HogCam();
    // Read now and captured, so the scene must already count these items as found when Play is
    // called.
    const bool isFinalItem = !scene.ExistsItemsToSearch();
    if (isFinalItem) engine::Log::Info("isFinalItem");

    engine::GameObject* picture = nullptr;
    float uiScale = 1.0f;
    if (cam != nullptr && slot != nullptr) {
        auto* panelRect = list->Owner().GetComponent<engine::RectTransform>();
        if (panelRect != nullptr) {
            const float canvasHeight =
                mCanvasUI != nullptr ? mCanvasUI->Size().Y : static_cast<float>(cam->PixelHeight());
            // Canvas units per world unit: a canvas 1000 high and an orthographic size of 250 give
            // 2, so the picture follows the current zoom.
            uiScale = canvasHeight / (2.0f * cam->OrthographicSize());
            const engine::Vec3 screen = cam->WorldToScreenPoint(item->WorldPos());
            const engine::Vec2 local = panelRect->LocalToScreen().Inverse().Apply(screen.XY());
            picture = &world.CreateObject("FoundItemPicture", &list->Owner());
            auto& pictureRect = picture->AddComponent<engine::RectTransform>();
            auto& image = picture->AddComponent<engine::Image>();
            image.SetRaycastTarget(false);
            image.SetSprite(item->GetSprite());
            image.SetNativeSize();
            pictureRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            const engine::Vec2 size{item->Width(), item->Height()};
            // Half the scaled size moves the point from the item's position to the picture's
            // centre: a width of 80 at scale 2 adds 80.
            const engine::Vec2 from =
                local - panelRect->GetRect().Center() + size * (0.5f * uiScale);
            pictureRect.SetAnchoredPosition(from);
            picture->GetTransform().SetLocalScale({uiScale, uiScale, 1.0f});
            FoundItemFlight::Launch(*panelRect, *slot, item->GetSprite(), from, uiScale);
        }
    }
    tweens.KillTweens(item->GetTransform());
    item->Owner().SetActive(false);
    if (slot != nullptr) slot->ClosePreview();

    auto seq = tweens.CreateSequence();
    if (picture != nullptr) {
        seq.Append(tweens.Scale(picture->GetTransform(), 2.0f * uiScale, FOUND_ANIM_HALF_SECONDS)
                       .SetEase(engine::Ease::OutQuad));
        seq.Append(tweens.Scale(picture->GetTransform(), 0.0f, FOUND_ANIM_HALF_SECONDS)
                       .SetEase(engine::Ease::OutQuart));
    } else {
        // Lasts as long as the picture's two halves together, so mLanded is called after the same
        // half second.
        seq.AppendInterval(2.0f * FOUND_ANIM_HALF_SECONDS);
    }
    seq.SetOwner(mOwner);
    // A list keeps the other iterators valid when an entry is erased, so each callback can hold
    // its own.
    auto it = mRunning.insert(mRunning.end(), Running{seq, picture});
    const bool removes = items.size() == 1 || (items.size() == 2 && index == 1);
    // items is copied because the caller's vector may be gone when the sequence ends.
    seq.OnComplete([this, item, found = items, removes, isFinalItem, picture, it] {
        item->Owner().SetActive(false);
        if (removes) mLanded(found, isFinalItem);
        if (picture != nullptr) mOwner.GetWorld().Destroy(*picture);
        // The iterator must still be valid after mLanded, so that handler may not empty mRunning
        // through KillAll or StopAll.
        mRunning.erase(it);
    });
}

}  // namespace vellmoor::gameplay
