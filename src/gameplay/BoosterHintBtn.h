// The hint booster button: it shows the hint count (or, with none left, the panel that offers
// more) and is tappable while its lock counter is below 1. Each level set-up enables it once
// and each hint sequence disables then enables it, so the counter only falls between levels.
// When the count falls, its badge pops, so the player sees the hint spent on the button they
// just pressed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace vellmoor::gameplay {

class BoosterHintBtn final : public engine::Component {
public:
    /// The button's parts; any but btn may be null.
    BoosterHintBtn(engine::Button* btn, engine::Text* countText, engine::GameObject* counterPanel,
                   engine::GameObject* adsPanel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Raised when the button is tapped while tappable.
    engine::Event<> OnClick;

    void EnableBtn(bool enable);
    int LockCounter() const { return mLockCounter; }
    bool Tappable() const { return mLockCounter < 1; }
    /// The idle nudge: twice up to 1.1 and back.
    void IdleAnim();
    static constexpr float COUNT_POP_SCALE = 1.5f;
    static constexpr float COUNT_POP_SECONDS = 0.35f;

private:
    void onCountChanged(int count);
    void onButtonClick();

    engine::Button* mBtn;
    engine::Text* mCountText;
    engine::GameObject* mCounterPanel;
    engine::GameObject* mAdsPanel;
    int mLockCounter = 0;
    int mShownCount = -1;
    engine::Sequence mSeq;
    engine::Sequence mCountSeq;
};

}  // namespace vellmoor::gameplay
