#include "src/state/NextLifeChecker.h"

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/TaskHost.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::state {

engine::TaskHandle NextLifeChecker::Start() {
    engine::World& world = engine::World::Current();
    return engine::TaskHost::Run(world, "NextLifeChecker", Run());
}

engine::Task NextLifeChecker::Run() {
    using G = GlobalGameData;
    engine::World& world = engine::World::Current();
    const engine::IClock& clock = world.Clock();
    const std::string saved = world.Service<engine::IPrefs>().GetString(G::SAVEDATA_LIFE_COUNTER_NEXT_DATE, "");
    G::SetNextLifeDate(engine::DateTime::ParseTicks(saved).value_or(
        clock.UtcNow() + engine::TimeSpan::FromSeconds(G::NextLifeAddSecsValue())));
    bool secsChanged = true;

    for (;;) {
        // A clock set back (or a date saved under a later clock) would stretch the wait; no
        // life is ever further away than one refill period.
        const engine::DateTime latest = clock.UtcNow() + engine::TimeSpan::FromSeconds(G::NextLifeAddSecsValue());
        if (G::NextLifeDate() > latest) G::SetNextLifeDate(latest);
        if (G::LifeCount() < G::LifeCountMax()) {
            if (G::NextLifeDate() <= clock.UtcNow() && secsChanged) {
                secsChanged = false;
                // Bounded by the cap: every pass adds a life, whatever the refill period.
                while (G::NextLifeDate() <= clock.UtcNow() && G::LifeCount() < G::LifeCountMax()) {
                    G::IncreaseLifeCount();
                    G::NextLifeDateUpdate(false);
                }
            }
            if (G::NextLifeDate() > clock.UtcNow()) {
                G::OnNextLifeSecsChanged().Invoke(G::NextLifeCountSecs());
                secsChanged = true;
            }
        }
        co_await engine::WaitRealSeconds{1.0};
    }
}

std::string NextLifeChecker::CountdownText(double seconds) {
    return engine::TimeSpan::FromSeconds(seconds).FormatMinutesSeconds();
}

}  // namespace vellmoor::state
