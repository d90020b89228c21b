// The sound effects: one source that plays the click of the buttons, muted exactly while the
// sounds setting is off (it follows the setting's change event). A new click cuts off the
// previous one. The class-level PlaySound does nothing without a controller.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace vellmoor::ui {

class AudioSource;

class SoundsController final : public engine::Component {
public:
    enum class SoundTypes : std::int32_t { Click = 0 };

    AudioSource* aSource = nullptr;
    std::string clickSound;

    static SoundsController* Instance();
    static void PlaySound(SoundTypes needType);

    void Awake() override;
    void OnDestroy() override;

private:
    void onSettingsChanged();
};

}  // namespace vellmoor::ui
