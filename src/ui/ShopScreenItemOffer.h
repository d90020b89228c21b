// A time-limited coin pack of the shop. All offers share one end moment (the catalogue fixes
// it); the widget counts down to it once a second as hours (of the day), minutes and seconds,
// and hides itself once the offer has ended, when it was bought, or after its coins have flown.
#pragma once

#include <string>

#include "engine/task/Task.h"
#include "src/ui/ShopScreenItemAbstract.h"

namespace engine {
class Text;
}

namespace vellmoor::ui {

class ShopScreenItemOffer final : public ShopScreenItemAbstract {
public:
    static constexpr const char* TIMER_FORMAT = "{0:D2}:{1:D2}:{2:D2}";

    /// The time left as "{0:D2}:{1:D2}:{2:D2}" of its hours (days dropped), minutes and seconds.
    static std::string TimerText(engine::TimeSpan left);

    engine::Text* timerText = nullptr;

    void StartAfterBuyAnim(std::function<void()> complete) override;

    void OnEnable() override;

private:
    engine::Task timer();
    void updateTimer();
};

}  // namespace vellmoor::ui
