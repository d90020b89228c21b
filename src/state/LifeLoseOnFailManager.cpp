#include "src/state/LifeLoseOnFailManager.h"

#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::state {

namespace {

// Set by the screens' callbacks, read by the run once per frame. Shared, so a callback that
// arrives after the run was stopped writes into memory that still exists.
struct RunFlags final {
    bool ShowDone = false;
    std::optional<LifeLoseScreenBtnTypes> BtnClicked;
    bool LifeLoseScreenHided = false;
    bool RefillPopupHided = false;
};

}  // namespace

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
    const auto flags = std::make_shared<RunFlags>();
    // The frame's local keeps the flags alive; the predicates only look at them.
    const RunFlags* f = flags.get();
    auto res = LifeLoseOnFailManagerResultTypes::BackToStartScreen;

    Screens->LifeLoseScreenShow(
        [flags] { flags->ShowDone = true; },
        [flags](LifeLoseScreenBtnTypes btn) { flags->BtnClicked = btn; });
    co_await engine::WaitUntil{[f] { return f->ShowDone; }};

    GlobalGameData::DecreaseLifeCount();

    for (bool decided = false; !decided;) {
        co_await engine::WaitUntil{[f] { return f->BtnClicked.has_value(); }};
        const LifeLoseScreenBtnTypes btn = *flags->BtnClicked;
        flags->BtnClicked.reset();
        if (btn == LifeLoseScreenBtnTypes::Replay) {
            if (GlobalGameData::LifeCount() <= 0) {
                flags->RefillPopupHided = false;
                Screens->LifeRefillScreenShow(
                    LifeRefillScreenPanelTypes::Lifes, [](LifeRefillScreenStates) {},
                    [flags] { flags->RefillPopupHided = true; }, false);
                co_await engine::WaitUntil{[f] { return f->RefillPopupHided; }};
                continue;
            }
            res = LifeLoseOnFailManagerResultTypes::RestartLevel;
            decided = true;
        } else if (btn == LifeLoseScreenBtnTypes::Close) {
            res = LifeLoseOnFailManagerResultTypes::BackToStartScreen;
            decided = true;
        }
    }

    Screens->LifeLoseScreenHide([flags] { flags->LifeLoseScreenHided = true; });
    co_await engine::WaitUntil{[f] { return f->LifeLoseScreenHided; }};

    done.Report(res);
}

}  // namespace vellmoor::state
