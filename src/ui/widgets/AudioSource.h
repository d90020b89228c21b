// A sound player on an object: a clip, a mute switch and play/stop. This build carries no
// audio mixer, so a source plays silence; it keeps what it was asked (the clip, how many
// plays, muted or not), which is what the game's rules about sound act on.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace vellmoor::ui {

class AudioSource final : public engine::Component {
public:
    /// The clip's name; empty for none.
    std::string clip;
    bool mute = false;
    bool loop = false;

    void Play();
    void Stop() { mPlaying = false; }
    bool IsPlaying() const { return mPlaying; }
    int PlayCount() const { return mPlays; }

private:
    bool mPlaying = false;
    int mPlays = 0;
};

}  // namespace vellmoor::ui
