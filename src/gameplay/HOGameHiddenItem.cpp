/*
 * Turns presses on a findable item into click events and gives the scene the item's size, place
 * and hit shape. A press records the item as the world's pressed one; the release checks that
 * record and the distance travelled before it raises OnItemClickEvent. Awake has to run first:
 * until it has looked up the renderer and the collider, sizes are 0 and switching the search on or
 * off does nothing.
 */
#include "src/gameplay/HOGameHiddenItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cctype>

namespace vellmoor::gameplay {

namespace {

struct HiddenItemState final {
    HOGameHiddenItem* LastDownClickedItem = nullptr;
};

// Kept per world, so items of different worlds do not share a pressed item.
HiddenItemState& state() { return engine::World::Current().Static<HiddenItemState>(); }

constexpr float SHAKE_STRENGTH = 10.0f;
constexpr float SHAKE_VIBRATO = 10.0f;
constexpr float SHAKE_RANDOMNESS = 90.0f;

}  // namespace

HOGameHiddenItem::HOGameHiddenItem(Data data) : mData(std::move(data)) {}

HOGameHiddenItem* HOGameHiddenItem::LastDownClickedItem() { return state().LastDownClickedItem; }

void HOGameHiddenItem::Awake() {
    mRenderer = Owner().GetComponent<engine::SpriteRenderer>();
    mCollider = Owner().GetComponent<engine::PolygonCollider2D>();
}

void HOGameHiddenItem::OnDestroy() {
    mSeq.Kill();
    GetWorld().Tweens().KillTweens(GetTransform());
    // An item destroyed while pressed would otherwise leave the world pointing at it.
    if (state().LastDownClickedItem == this) state().LastDownClickedItem = nullptr;
    mRenderer = nullptr;
    mCollider = nullptr;
}

void HOGameHiddenItem::OnPointerDown(const engine::PointerEventData& event) {
    state().LastDownClickedItem = this;
    mDownPos = event.Position;
}

void HOGameHiddenItem::OnPointerUp(const engine::PointerEventData& event) {
    // The limit itself is no tap: from (100, 100) to (109, 112) is exactly 15 pixels and raises
    // nothing, while (108, 112) is about 14.4 away and does.
    const bool tap = state().LastDownClickedItem == this &&
                     engine::Vec2::Distance(mDownPos, event.Position) < TAP_MAX_TRAVEL_PIXELS;
    // Cleared before the event, so a click handler already finds no pressed item.
    state().LastDownClickedItem = nullptr;
    if (tap) OnItemClickEvent.Invoke(this);
}

float HOGameHiddenItem::Width() const {
    const auto sprite = GetSprite();
    return sprite ? sprite->PixelRect().Width : 0.0f;
}

float HOGameHiddenItem::Height() const {
    const auto sprite = GetSprite();
    return sprite ? sprite->PixelRect().Height : 0.0f;
}

engine::Vec3 HOGameHiddenItem::WorldPos() const { return GetTransform().Position(); }

engine::Vec3 HOGameHiddenItem::LocalPos() const { return GetTransform().LocalPosition(); }

engine::Vec3 HOGameHiddenItem::CenteredWorldPos() const {
    const engine::Vec3 p = WorldPos();
    // An item at (100, 50) with a 40 by 20 pixel sprite has its centre at (120, 60); the
    // transform's scale is not applied.
    return {p.X + Width() * 0.5f, p.Y + Height() * 0.5f, p.Z};
}

void HOGameHiddenItem::LowerName() {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(mData.ItemName.begin(), mData.ItemName.end(), mData.ItemName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

std::shared_ptr<const engine::Sprite> HOGameHiddenItem::GetSprite() const {
    return mRenderer != nullptr ? mRenderer->GetSprite() : nullptr;
}

bool HOGameHiddenItem::SearchEnabled() const { return mCollider != nullptr && mCollider->Enabled(); }

void HOGameHiddenItem::EnableSearch() {
    if (mCollider != nullptr) mCollider->SetEnabled(true);
}

void HOGameHiddenItem::DisableSearch() {
    if (mCollider != nullptr) mCollider->SetEnabled(false);
}

void HOGameHiddenItem::RemoveCollider() {
    if (mCollider == nullptr) return;
    mCollider->SetEnabled(false);
    GetWorld().Destroy(*mCollider);
    // With the pointer cleared, SearchEnabled stays false and a later EnableSearch cannot bring
    // the shape back.
    mCollider = nullptr;
}

void HOGameHiddenItem::HidePatchImage() {
    if (mPatchItemGO == nullptr) return;
    mPatchItemGO->SetActive(false);
    GetWorld().DestroyImmediate(*mPatchItemGO);
    mPatchItemGO = nullptr;
}

void HOGameHiddenItem::ShakeAnim(std::function<void()> completeCallback) {
    mSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.Append(tweens.ShakePosition(GetTransform(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS,
                                     true));
    mSeq.SetOwner(*this);
    if (completeCallback) mSeq.OnComplete(std::move(completeCallback));
}

}  // namespace vellmoor::gameplay
