#include "src/state/LifeLoseOnFailManager.h"

#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::state {

engine::Completion<LifeLoseOnFailManagerResultTypes> LifeLoseOnFailManager::StartLifeLose(
    LifeLoseOnFailManagerRequestTypes /*reqType*/) {
    engine::Completer<LifeLoseOnFailManagerResultTypes> done;
    auto chosen = done.GetCompletion();
    if (Screens == nullptr) {
        engine::Log::Error("[LifeLoseOnFailManager] no screens wired");
        return chosen;
    }
    if (IsTaskRunning(TASK_NAME)) {
        engine::Log::Error("[LifeLoseOnFailManager] a run is already in progress");
        return chosen;
    }
    StartTask(lifeLose(std::move(done)), TASK_NAME);
    return chosen;
}

engine::Task LifeLoseOnFailManager::lifeLose(engine::Completer<LifeLoseOnFailManagerResultTypes> done) {
    // Set by the screen's presses, read by the run once per frame. Shared, so a press after the
    // run was stopped writes into memory that still exists.
    const auto pressed = std::make_shared<std::optional<LifeLoseScreenBtnTypes>>();
    const std::optional<LifeLoseScreenBtnTypes>* p = pressed.get();
    auto res = LifeLoseOnFailManagerResultTypes::BackToStartScreen;

    // Completions are awaited from locals: GCC 12 destroys the temporaries of a co_await operand
    // twice when they are not trivially copyable (a lambda's captures, a std::function).
    const auto shown =
        Screens->LifeLoseScreenShow([pressed](LifeLoseScreenBtnTypes btn) { *pressed = btn; });
    co_await shown;

    GlobalGameData::DecreaseLifeCount();

    for (bool decided = false; !decided;) {
        co_await engine::WaitUntil{[p] { return p->has_value(); }};
        const LifeLoseScreenBtnTypes btn = **pressed;
        pressed->reset();
        if (btn == LifeLoseScreenBtnTypes::Replay) {
            if (GlobalGameData::LifeCount() <= 0) {
                const auto refilled = Screens->LifeRefillScreenShow(
                    LifeRefillScreenPanelTypes::Lifes, nullptr, false);
                co_await refilled;
                continue;
            }
            res = LifeLoseOnFailManagerResultTypes::RestartLevel;
            decided = true;
        } else if (btn == LifeLoseScreenBtnTypes::Close) {
            res = LifeLoseOnFailManagerResultTypes::BackToStartScreen;
            decided = true;
        }
    }

    co_await Screens->LifeLoseScreenHide();

    done.Report(res);
}

}  // namespace vellmoor::state
