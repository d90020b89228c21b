// The lives panel of the HUD: the life count and the time to the next life (or "full" once the
// stock is at its cap), slid in and out by reference count (ResourcePanel). While enabled its
// labels follow the game state's events; a count change plays the floating +N / -N label. Both
// of its buttons open the refill screen on the lives offers.
#pragma once

#include "src/ui/ResourcePanel.h"

namespace engine {
class Text;
}

namespace vellmoor::ui {

class LifePanel final : public ResourcePanel {
public:
    static constexpr const char* FULL_KEY = "key_life_full";

    engine::Text* lifeCounterText = nullptr;
    engine::Text* timerText = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onLifeCountChanged(int count);
    void onNextLifeSecsChanged(double secs);
    void showFull();

    int lastVal = -1;
};

}  // namespace vellmoor::ui
