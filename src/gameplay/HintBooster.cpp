/*
 * Runs one hint press as a coroutine that goes from the stock check to the target, the camera move
 * and the effects. The press switches input and the button off before its first wait, and both
 * ways out switch them on again. The scene is asked for through mScene on each side of the camera
 * wait, so no scene or item pointer is carried across it.
 */
#include "src/gameplay/HintBooster.h"

#include "engine/core/GameObject.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/LevelRules.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/UIManager.h"

#include <memory>

namespace vellmoor::gameplay {

namespace {

constexpr float HINT_CAMERA_SECONDS = 0.3f;

}  // namespace

HintBooster::HintBooster(BoosterHintBtn* button, engine::GameObject* particles, SceneOf scene, LevelRules& rules)
    : mButton(button), mParticles(particles), mScene(std::move(scene)), mRules(rules) {}

engine::Task HintBooster::Run() {
    if (mButton != nullptr) mButton->EnableBtn(false);
    HOGameSceneManager::SetCanInput(false);
    if (state::GlobalGameData::BoosterHintCount() <= 0) {
        state::GlobalGameData::SetPause(true);
        // Awaited from a local: GCC 12 destroys a co_await operand's std::function temporary twice.
        const auto closed = ui::UIManager::LifeRefillScreenShow(
            state::LifeRefillScreenPanelTypes::Hints, nullptr, true);
        // Closing the refill screen ends this press without a hint being spent, even if the stock
        // was filled; showing an item takes another press.
        co_await closed;
        state::GlobalGameData::SetPause(false);
        HOGameSceneManager::SetCanInput(true);
        if (mButton != nullptr) mButton->EnableBtn(true);
        co_return;
    }
    state::GlobalGameData::DecreaseBoosterHint();
    mRules.HintUsed();
    HOGameSceneManager* scene = mScene();
    HOGameHiddenItem* target = nullptr;
    if (!mTutorItemName.empty()) target = scene->FindItemContainName(mTutorItemName);
    if (target == nullptr) target = scene->FindRandomItem();
    // Kept by name: an item in its found animation may leave the scene while the camera moves.
    const std::string targetName = target != nullptr ? target->ItemName() : std::string();
    // The names must match exactly to skip the camera move, so a random fallback item with another
    // name still gets it.
    if (target != nullptr && targetName != mTutorItemName) {
        // The callback holds its own share of the flag, so it can still write to it if this task
        // is stopped during the move.
        auto done = std::make_shared<bool>(false);
        scene->ZoomOutAndMoveCam(target->LocalPos(), HINT_CAMERA_SECONDS, [done] { *done = true; });
        while (!*done) co_await engine::NextFrame{};
    }
    scene = mScene();
    HOGameHiddenItem* shaken =
        targetName.empty() || scene == nullptr ? nullptr : scene->FindAndShakeAnimItemContainName(targetName);
    if (shaken != nullptr) {
        if (auto* list = ui::UIManager::ItemsPreviewContainer()) {
            if (auto* slot = list->GetItemPreview(targetName)) slot->ShowHintGlow(HOGameHiddenItem::SHAKE_SECONDS);
        }
        if (mParticles != nullptr) {
            // Switching off before moving gives particles still active from an earlier hint a
            // fresh activation at the new place.
            mParticles->SetActive(false);
            mParticles->GetTransform().SetPosition(shaken->CenteredWorldPos());
            mParticles->SetActive(true);
        }
    }
    HOGameSceneManager::SetCanInput(true);
    if (mButton != nullptr) mButton->EnableBtn(true);
}

}  // namespace vellmoor::gameplay
