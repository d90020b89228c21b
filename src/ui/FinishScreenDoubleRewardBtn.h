// The finish screen's multiply button: it pops in showing the multiplier of the configuration
// (through the string tables' "key_finishscreen_multiplier") and the multiplied coin count, then
// pulses until pressed; pressing stops the pulse. Its reward animation bursts the button's coin
// icon into five coins that fly to the coins panel while the button shrinks away; complete runs
// when the last coin has arrived.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class RewardCoinImg;

class FinishScreenDoubleRewardBtn final : public engine::Component {
public:
    static constexpr float SHOW_SECS = 0.5f;
    static constexpr float SHRINK_SECS = 0.5f;
    static constexpr float PULSE = 1.05f;

    engine::Text* rewardKoeffText = nullptr;
    engine::Text* rewardCountText = nullptr;
    RewardCoinImg* iconImg = nullptr;

    void ShowAnim(int reward, std::function<void()> complete);
    void IdleAnim();
    void StartGetRewardAnim(engine::GameObject& parent, engine::Vec3 endWorldPos,
                            std::function<void()> complete);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onClick();
    void killAll();

    engine::Sequence mSeq;
    engine::Sequence mIdleSeq;
    engine::Color mDefColorRewardKoeffText;
    engine::Color mDefColorRewardCountText;
    engine::Button* mBtn = nullptr;
};

}  // namespace vellmoor::ui
