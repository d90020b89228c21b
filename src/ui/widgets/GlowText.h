// A text label with an optional glow copy behind it. GlowAnim flashes the glow: it shows it at
// full alpha and fades it out over the given time, then hides it; a new flash replaces one in
// progress.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Text;
}

namespace vellmoor::ui {

class GlowText final : public engine::Component {
public:
    engine::Text* mainText = nullptr;
    engine::Text* glowText = nullptr;

    /// Sets the text of the label and of its glow.
    void SetText(const std::string& text);
    /// Sets the colour of the label only.
    void SetColor(engine::Color color);
    void GlowAnim(float dur);

    void OnDisable() override { seq.Kill(); }
    void OnDestroy() override { seq.Kill(); }

private:
    engine::Tween seq;
};

}  // namespace vellmoor::ui
