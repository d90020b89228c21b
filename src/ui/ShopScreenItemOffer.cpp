/*
 * Shows a shop offer only while it can be bought and refreshes its countdown. OnEnable() checks
 * the item and starts timer(), which calls updateTimer() once a second until the widget is
 * deactivated; that also stops the task, so the loop needs no exit of its own.
 */
#include "src/ui/ShopScreenItemOffer.h"

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace vellmoor::ui {

// With 1 day, 2 hours, 3 minutes and 4 seconds left the text is "02:03:04".
std::string ShopScreenItemOffer::TimerText(engine::TimeSpan left) {
    return engine::TextFormat::Format(TIMER_FORMAT, {static_cast<std::int64_t>(left.Hours()),
                                                     static_cast<std::int64_t>(left.Minutes()),
                                                     static_cast<std::int64_t>(left.Seconds())});
}

void ShopScreenItemOffer::OnEnable() {
    const shop::IPurchaseItemStore* item = ItemData();
    if (item == nullptr) return;
    // The comparison is strict, as in updateTimer(): at the exact end moment the offer still
    // shows, with zero time left.
    if (item->EndDate() < GetWorld().Clock().UtcNow() || item->IsPurchased()) {
        Owner().SetActive(false);
        return;
    }
    StartTask(timer(), "timer");
}

engine::Task ShopScreenItemOffer::timer() {
    while (true) {
        updateTimer();
        co_await engine::WaitRealSeconds{1.0f};
    }
}

void ShopScreenItemOffer::updateTimer() {
    const engine::DateTime now = GetWorld().Clock().UtcNow();
    // ItemData() is not tested here because OnEnable() starts the timer only when there is an
    // item.
    const engine::DateTime end = ItemData()->EndDate();
    if (now > end) {
        Owner().SetActive(false);
        return;
    }
    if (timerText != nullptr) timerText->SetText(TimerText(end - now));
}

void ShopScreenItemOffer::StartAfterBuyAnim(std::function<void()> complete) {
    ShopScreenItemAbstract::StartAfterBuyAnim([this, complete = std::move(complete)] {
        // The caller's step runs before the widget is deactivated, so a credit passed in is made
        // first.
        if (complete) complete();
        Owner().SetActive(false);
    });
}

}  // namespace vellmoor::ui
