/*
 * Play counts every call, even while already playing or muted.
 */
#include "src/ui/widgets/AudioSource.h"

namespace vellmoor::ui {

void AudioSource::Play() {
    mPlaying = true;
    ++mPlays;
}

}  // namespace vellmoor::ui
