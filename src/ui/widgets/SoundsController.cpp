/*
 * Registers the component in a shared slot so that the static PlaySound can reach it, and keeps
 * the source's mute flag in step with the sounds setting between Awake and OnDestroy.
 */
#include "src/ui/widgets/SoundsController.h"

#include "engine/core/World.h"
#include "src/ui/InstanceSlot.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/widgets/AudioSource.h"

namespace vellmoor::ui {

SoundsController* SoundsController::Instance() { return InstanceSlot<SoundsController>::Get(); }

void SoundsController::PlaySound(SoundTypes needType) {
    SoundsController* controller = Instance();
    if (controller == nullptr || controller->aSource == nullptr) return;
    const std::string* clip = needType == SoundTypes::Click ? &controller->clickSound : nullptr;
    // Stopping comes before the clip check, so a request with an empty clip still silences what is
    // playing.
    controller->aSource->Stop();
    if (clip == nullptr || clip->empty()) return;
    controller->aSource->clip = *clip;
    controller->aSource->Play();
}

void SoundsController::Awake() {
    InstanceSlot<SoundsController>::Set(this);
    // Removed before it is added, so that a repeated Awake doesn't subscribe the handler twice.
    state::GlobalGameData::OnSettingsChangedEvent().Remove(this,
                                                           &SoundsController::onSettingsChanged);
    state::GlobalGameData::OnSettingsChangedEvent().Add(this, &SoundsController::onSettingsChanged);
    // The event tells only of later changes, so the present setting is applied here.
    onSettingsChanged();
}

void SoundsController::OnDestroy() {
    state::GlobalGameData::OnSettingsChangedEvent().RemoveAll(this);
    InstanceSlot<SoundsController>::ClearIf(this);
}

void SoundsController::onSettingsChanged() {
    if (aSource != nullptr) aSource->mute = !state::GlobalGameData::SoundsEnabled();
}

}  // namespace vellmoor::ui
