// The lives panel of the HUD in its first form: the life count and the time to the next life,
// shown and hidden by reference count (ResourcePanel). The labels follow the game state's
// events while the panel is enabled.
#pragma once

#include "src/ui/ResourcePanel.h"

namespace engine {
class Text;
}

namespace vellmoor::ui {

class LifePanel final : public ResourcePanel {
public:
    engine::Text* lifeCounterText = nullptr;
    engine::Text* timerText = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onLifeCountChanged(int count);
    void onNextLifeSecsChanged(double secs);
};

}  // namespace vellmoor::ui
