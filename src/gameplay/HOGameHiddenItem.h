// A findable object of a scene, named everywhere by its lower-cased itemName.
//
// A tap is a press and release on the item's enabled hit shape less than 15 screen pixels
// apart; a longer travel is a pan of the scene and raises nothing. The scene decides what a
// tap means (found, or a wrong tap on a closed item). The origin of an item is its sprite's
// lower-left corner, one world unit per source pixel.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "src/gameplay/HOGameBaseItem.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace vellmoor::gameplay {

class HOGameHiddenItem final : public HOGameBaseItem,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    static constexpr float TAP_MAX_TRAVEL_PIXELS = 15.0f;
    /// How long a hint shakes the item.
    static constexpr float SHAKE_SECONDS = 3.0f;

    engine::Event<HOGameHiddenItem*> OnItemClickEvent;

    /// Scene data, set once when the scene is built.
    struct Data final {
        std::string ItemName;
        int StandardGroup = -1;
        int BombGroup = -1;
        int SilhouetteDiff = -1;
        int SilhouetteLayout = -1;
        bool IsClosed = false;
        /// Name of the companion object among the scene's objects, or empty.
        std::string Companion;
    };
    explicit HOGameHiddenItem(Data data);

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    /// The item the current pointer went down on, or nullptr.
    static HOGameHiddenItem* LastDownClickedItem();

    const std::string& ItemName() const { return mData.ItemName; }
    int StandardGroup() const { return mData.StandardGroup; }
    int BombGroup() const { return mData.BombGroup; }
    int SilhouetteDiff() const { return mData.SilhouetteDiff; }
    int SilhouetteLayout() const { return mData.SilhouetteLayout; }
    bool IsFounded() const { return mIsFounded; }
    void SetIsFounded(bool founded) { mIsFounded = founded; }
    bool IsClosed() const { return mData.IsClosed; }
    void SetIsClosed(bool closed) { mData.IsClosed = closed; }
    int SearchIndx() const { return mSearchIndx; }
    void SetSearchIndx(int index) { mSearchIndx = index; }
    engine::GameObject* PatchItemGO() const { return mPatchItemGO; }
    /// Links the companion object (the scene resolves Data::Companion by name).
    void SetPatchItemGO(engine::GameObject* patch) { mPatchItemGO = patch; }
    const std::string& CompanionName() const { return mData.Companion; }

    float Width() const;
    float Height() const;
    engine::Vec3 WorldPos() const;
    engine::Vec3 LocalPos() const;
    engine::Vec3 CenteredWorldPos() const;
    void LowerName();
    std::shared_ptr<const engine::Sprite> GetSprite() const;
    bool HasCollider() const { return mCollider != nullptr; }
    bool SearchEnabled() const;
    void EnableSearch();
    void DisableSearch();
    void SetPassive() { DisableSearch(); }
    void RemoveCollider();
    void HidePatchImage();
    /// Shakes the item in place for 3 s; a new shake kills the running one (whose callback is
    /// then never called).
    void ShakeAnim(std::function<void()> completeCallback);
    /// Whether a shake (a hint showing the item) is running.
    bool IsShaking() const { return mSeq.IsActive(); }

private:
    Data mData;
    bool mIsFounded = false;
    int mSearchIndx = 0;
    engine::GameObject* mPatchItemGO = nullptr;
    engine::SpriteRenderer* mRenderer = nullptr;
    engine::PolygonCollider2D* mCollider = nullptr;
    engine::Vec2 mDownPos;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::gameplay
