// The floating "+N" / "-N" label beside a panel's count: it appears at its start position in the
// plus or minus colour, drifts to its end position and fades out over 1.2 s, then hides itself.
// A new call restarts it from the start. The lives and coins panels each own one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class IncrementAnim final : public engine::Component {
public:
    static constexpr float DURATION = 1.2f;

    engine::Text* counterText = nullptr;
    engine::Color minusColor{0.86f, 0.16f, 0.16f, 1.0f};
    engine::Color plusColor{0.22f, 0.62f, 0.18f, 1.0f};
    engine::Vec2 startAnimPos;
    engine::Vec2 endAnimPos;

    void IncreaseAnim(int val);
    void DecreaseAnim(int val);

    void Awake() override;
    void OnDisable() override;

private:
    void play(engine::Color color, int val, const char* sign);

    engine::RectTransform* mRt = nullptr;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::ui
