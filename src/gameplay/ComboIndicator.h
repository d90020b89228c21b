// The combo widget: the multiplier ("x{0}") and a fill showing the 5 seconds before it drops by
// one; each rise pulses the label and flashes its glow for 0.5 s. The multiplier decays every frame unless the game is paused or the widget is held, and
// a wrong tap resets it to 1. With the configuration's combo-scale switch off the widget turns
// invisible but keeps counting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "src/gameplay/IComboIndicator.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace vellmoor::ui {
class GlowText;
}

namespace vellmoor::gameplay {

class ComboIndicator final : public engine::Component, public IComboIndicator {
public:
    static constexpr float MULTIPLIER_SECONDS = 5.0f;
    static constexpr float GLOW_SECONDS = 0.5f;

    /// The widget's parts; any may be null (a headless test composition). glow: the label's
    /// glow copy, which flashes on each rise of the multiplier.
    ComboIndicator(engine::Image* progressImg, engine::Text* multiplierText, ui::GlowText* glow = nullptr);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Increase() override;
    void Pause() override;
    void Continue() override;
    void StartAnim() override;
    void Stop() override;
    void ResetProgress() override;
    int GetCurrentMultiplier() const override;

    float CurTime() const { return mCurTime; }

    engine::Color activeStateColor = engine::Color::FromHex(0xFFD54A);
    engine::Color notActiveStateColor = engine::Color::White();

private:
    void applyVisibility();
    void refresh();

    engine::Image* mProgressImg;
    engine::Text* mMultiplierText;
    ui::GlowText* mGlow;
    engine::CanvasGroup* mCG = nullptr;
    bool mCanAnim = false;
    float mCurTime = 0.0f;
    int mCurMultiplier = 1;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::gameplay
