// The star score label of the level screen; it follows the game state's star score while it lives.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace vellmoor::game {

class StarsScoreText final : public engine::Component {
public:
    explicit StarsScoreText(engine::Text* starsText) : mStarsText(starsText) {}

    void Awake() override;
    void OnDestroy() override;
    int CurVal() const { return mCurVal; }

private:
    void show(int value);

    engine::Text* mStarsText;
    int mCurVal = 0;
};

}  // namespace vellmoor::game
