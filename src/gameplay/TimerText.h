// The level timer label: minutes and two-digit seconds of the game state's timer ("1:15"; the
// hours of a time of an hour or more are not shown). It follows the timer's change event while
// it lives.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace vellmoor::game {

class TimerText final : public engine::Component {
public:
    explicit TimerText(engine::Text* text) : mText(text) {}

    static std::string Format(int seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void show(int seconds);

    engine::Text* mText;
    int mTimerSecs = 0;
};

}  // namespace vellmoor::game
