// The coins panel of the HUD in its first form: the coin count, shown and hidden by reference
// count (ResourcePanel); the label follows the game state's coin event while enabled. Its coin
// icon is where flying reward coins land.
#pragma once

#include "src/ui/ResourcePanel.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class CoinsPanel final : public ResourcePanel {
public:
    engine::Text* coinsText = nullptr;
    engine::RectTransform* coinIcon = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onCoinsCountChanged(int count);
};

}  // namespace vellmoor::ui
