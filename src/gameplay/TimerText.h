// The level timer label: minutes and two-digit seconds of the game state's timer ("1:15"; the
// hours of a time of an hour or more are not shown). It follows the timer's change event while
// it lives. As the timer tutorial it makes the glow behind it pulse four times (8 s); that does
// not hold the game.
//
// Its look warns the player: in a timed level's last DANGER_SECONDS the label turns red and
// pulses, and a wrong tap's time penalty shows as "-N" sliding out of the timer while the label
// flashes. Neither changes the time.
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

namespace vellmoor::gameplay {

class TimerText final : public engine::Component, public ITimerTutor {
public:
    static constexpr int GLOW_PULSES = 4;
    static constexpr float GLOW_HALF_SECONDS = 1.0f;
    /// The label is red from this many seconds left down.
    static constexpr int DANGER_SECONDS = 10;
    static constexpr float DANGER_PULSE_SCALE = 1.15f;
    static constexpr float PENALTY_SECONDS = 0.8f;
    static constexpr engine::Color DANGER_COLOR{0.9f, 0.12f, 0.1f, 1.0f};

    /// tutorBackImg: the glow behind the timer; penaltyText: the label a penalty shows in;
    /// either may be null.
    explicit TimerText(engine::Text* text, engine::Image* tutorBackImg = nullptr, engine::Text* penaltyText = nullptr)
        : mText(text), mTutorBackImg(tutorBackImg), mPenaltyText(penaltyText) {}

    static std::string Format(int seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void StartTutorAnim() override;
    /// Shows a time penalty of seconds at the timer.
    void ShowPenalty(int seconds);
    /// Whether the label shows the last seconds' warning.
    bool InDanger() const { return mDanger; }

    /// The label's colour outside the last seconds.
    engine::Color defColor = engine::Color::White();

private:
    void show(int seconds);
    void dangerCheck();

    engine::Text* mText;
    engine::Image* mTutorBackImg;
    engine::Text* mPenaltyText;
    engine::Vec2 mPenaltyTextPos;
    engine::Sequence mTutorSeq;
    engine::Sequence mDangerSeq;
    engine::Sequence mPenaltySeq;
    int mTimerSecs = 0;
    bool mDanger = false;
};

}  // namespace vellmoor::gameplay
