// The coins panel of the HUD: the balance, slid in and out by reference count (ResourcePanel).
// While enabled the label follows the game state's coin event; a spend floats "-N" beside it
// (earnings arrive as flying coins instead, so a rise changes only the number). Its coin icon
// is where flying reward coins land.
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

    int mCurValue = 0;
};

}  // namespace vellmoor::ui
