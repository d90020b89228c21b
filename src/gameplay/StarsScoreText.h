// The star score label of the level screen; it follows the game state's star score while it lives.
// A new level sets the score back to 0 without the score's event, so the label also reads the
// score again when the level changes: level 2 never opens with level 1's stars.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace vellmoor::gameplay {

class StarsScoreText final : public engine::Component {
public:
    explicit StarsScoreText(engine::Text* starsText) : mStarsText(starsText) {}

    void Awake() override;
    void OnDestroy() override;
    int CurVal() const { return mCurVal; }

private:
    void show(int value);
    void onLevelChanged(int level);

    engine::Text* mStarsText;
    int mCurVal = 0;
};

}  // namespace vellmoor::gameplay
