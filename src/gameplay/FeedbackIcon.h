// A floating label of the in-game feedback: the points of a find ("+{0}", rising 50 and fading
// over 0.6 s) or the miss mark of a wrong tap (its "-{0}" penalty text rising 80 while the mark
// fades after 0.25 s; with a group transparency on the icon the whole mark fades, else only its
// text). It shows at the pointer's place on the screen and hides itself when done. A miss
// mark's cross wobbles for its first quarter second, so the eye catches where the tap landed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace vellmoor::gameplay {

class FeedbackIcon final : public engine::Component {
public:
    static constexpr float SHAKE_SECONDS = 0.25f;
    static constexpr float SHAKE_DEGREES = 25.0f;

    /// label: the text that shows the points or the penalty; mark: what a miss shakes (may be null).
    explicit FeedbackIcon(engine::Text* label, engine::GameObject* mark = nullptr) : mLabel(label), mMark(mark) {}

    void Awake() override;
    void OnDestroy() override;

    /// The points label of a find.
    void StartAnim(int points);
    /// The miss mark; the penalty text only with showPenalty.
    void ShowMistake(bool showPenalty);
    bool Busy() const { return Owner().ActiveSelf(); }
    const engine::Text* Label() const { return mLabel; }

private:
    void placeAtPointer();

    engine::Text* mLabel;
    engine::GameObject* mMark;
    engine::CanvasGroup* mCg = nullptr;
    engine::Vec2 mDefTextPos;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::gameplay
