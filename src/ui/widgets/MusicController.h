// The music: one source, muted exactly while the music setting is off (it follows the
// setting's change event). What plays and whether it loops is set up in the layout.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor::ui {

class AudioSource;

class MusicController final : public engine::Component {
public:
    AudioSource* musicSource = nullptr;

    static MusicController* Instance();

    void Awake() override;
    void OnDestroy() override;

private:
    void onSettingsChanged();
};

}  // namespace vellmoor::ui
