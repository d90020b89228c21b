// The level timer label: minutes and two-digit seconds of the game state's timer ("1:15"; the
// hours of a time of an hour or more are not shown). It follows the timer's change event while
// it lives. As the timer tutorial it makes the glow behind it pulse four times (8 s); that does
// not hold the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "src/gameplay/ITimerTutor.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vellmoor::game {

class TimerText final : public engine::Component, public ITimerTutor {
public:
    static constexpr int GLOW_PULSES = 4;
    static constexpr float GLOW_HALF_SECONDS = 1.0f;

    /// tutorBackImg: the glow behind the timer; may be null.
    explicit TimerText(engine::Text* text, engine::Image* tutorBackImg = nullptr)
        : mText(text), mTutorBackImg(tutorBackImg) {}

    static std::string Format(int seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void StartTutorAnim() override;

    /// The label's colour; the timer has no separate danger look.
    engine::Color defColor = engine::Color::White();

private:
    void show(int seconds);

    engine::Text* mText;
    engine::Image* mTutorBackImg;
    engine::Sequence mTutorSeq;
    int mTimerSecs = 0;
};

}  // namespace vellmoor::game
