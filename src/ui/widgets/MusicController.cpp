/*
 * Registers itself as the shared instance and copies the music setting, inverted, into the
 * source's mute flag, at Awake and again on each settings change.
 */
#include "src/ui/widgets/MusicController.h"

#include "engine/core/World.h"
#include "src/ui/InstanceSlot.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/widgets/AudioSource.h"

namespace vellmoor::ui {

MusicController* MusicController::Instance() { return InstanceSlot<MusicController>::Get(); }

void MusicController::Awake() {
    InstanceSlot<MusicController>::Set(this);
    // Removing first keeps the subscription single if Awake runs again on the same object.
    state::GlobalGameData::OnSettingsChangedEvent().Remove(this,
                                                           &MusicController::onSettingsChanged);
    state::GlobalGameData::OnSettingsChangedEvent().Add(this, &MusicController::onSettingsChanged);
    // The event only tells of later changes, so the current setting is applied here.
    onSettingsChanged();
}

void MusicController::OnDestroy() {
    state::GlobalGameData::OnSettingsChangedEvent().RemoveAll(this);
    InstanceSlot<MusicController>::ClearIf(this);
}

void MusicController::onSettingsChanged() {
    if (musicSource != nullptr) musicSource->mute = !state::GlobalGameData::MusicEnabled();
}

}  // namespace vellmoor::ui
