// A reward label of the finish screen: counts up from +0 to the reward in 0.5 s, and fades out
// when the coins fly off. It records its colour when created and restores it on each count-up.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

namespace vellmoor::ui {

class FinishScreenRewardCoinsCountText final : public engine::Component {
public:
    static constexpr const char* COUNT_FORMAT = "+{0}";
    static constexpr float COUNT_SECS = 0.5f;
    static constexpr float FADE_SECS = 0.5f;

    engine::Text* text = nullptr;

    void StartCountAnim(int cnt, std::function<void()> complete);
    void StartFadeAnim(std::function<void()> complete);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void show(int value);

    engine::Sequence mSeq;
    engine::Color mBaseColor;
};

}  // namespace vellmoor::ui
