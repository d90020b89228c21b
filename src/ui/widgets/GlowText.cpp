/*
 * Passes text to whichever of the two labels is set and runs the flash as a single tween on the
 * glow's alpha.
 */
#include "src/ui/widgets/GlowText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace vellmoor::ui {

void GlowText::SetText(const std::string& text) {
    if (mainText != nullptr) mainText->SetText(text);
    if (glowText != nullptr) glowText->SetText(text);
}

void GlowText::SetColor(engine::Color color) {
    if (mainText != nullptr) mainText->SetColor(color);
}

void GlowText::GlowAnim(float dur) {
    seq.Kill();
    if (glowText == nullptr) return;
    // An earlier flash may have left the object inactive and its alpha at 0, so both are restored
    // before the fade.
    glowText->Owner().SetActive(true);
    glowText->SetAlpha(1.0f);
    engine::Text* glow = glowText;
    seq = GetWorld().Tweens().Fade(*glow, 0.0f, dur).OnComplete([glow] { glow->Owner().SetActive(false); });
    seq.SetOwner(*this);
}

}  // namespace vellmoor::ui
