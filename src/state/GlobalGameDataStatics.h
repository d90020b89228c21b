// The game data's state of one World and the helpers its model, start-up and persistence share:
// GlobalGameData's implementation files include it, nothing else does.
#pragma once

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "src/state/GlobalGameData.h"
#include "src/state/IGameDataAnalytics.h"

#include <string_view>

namespace vellmoor::state {

// Reports to the analytics the composition provided, if any.
template <class Send>
inline void report(Send send) {
    engine::World& world = engine::World::Current();
    if (world.HasService<IGameDataAnalytics>()) send(world.Service<IGameDataAnalytics>());
}

struct GlobalGameDataStatics final {
    bool Pause = false;
    GameStates CurrentGameState = GameStates::Other;
    int musicEnabled = -1;
    int soundsEnabled = -1;
    int vibroEnabled = -1;
    RewardData curRewardData;
    int bombSecs = 0;
    int tutorBombSecs = 0;
    int MissClickTimePenalty = 0;
    int RewardTimeStandartMode = 0;
    int RewardTimeBombMode = 0;
    int RewardHintStandartMode = 0;
    int RewardHintBombMode = 0;
    int boosterHintCount = -1;
    LevelDiffPtr levelDifficulty;
    int level = 1;
    int mStarsScore = 0;
    int mCoinsCount = -1;
    int LifeCountMax = -1;
    int mLifeCount = -1;
    int NextLifeAddSecsValue = -1;
    engine::DateTime mNextLifeDate = engine::World::Current().Clock().UtcNow() + engine::TimeSpan::FromMinutes(1);
    int timer = 0;
    std::shared_ptr<const GameConfig> cfg;
    const shop::IPurchaseItemsConfig* s_PurchaseItemsConfig = nullptr;
    std::string mAvailableCohortGroupsStr;
    std::vector<std::pair<ParamGroupTypes, int>> mAvailableCohortGroups;
    int mCurCohortType = static_cast<int>(CohortTypes::A);
    int mCanSendAmplitude = -1;
    bool inited = false;

    engine::Event<> OnSettingsChangedEvent;
    engine::Event<int> OnBoosterHintCountChangedEvent;
    engine::Event<int> OnLevelChangedEvent;
    engine::Event<int> OnStarsScoreChangedEvent;
    engine::Event<int> OnCoinsCountChangedEvent;
    engine::Event<int> OnLifeCountChangedEvent;
    engine::Event<double> OnNextLifeSecsChanged;
    engine::Event<int> OnTimerUpdateEvent;
};

inline GlobalGameDataStatics& state() { return engine::World::Current().Static<GlobalGameDataStatics>(); }
inline engine::IPrefs& prefs() { return engine::World::Current().Service<engine::IPrefs>(); }
inline engine::DateTime utcNow() { return engine::World::Current().Clock().UtcNow(); }

/// A saved date, or fallback when the key is absent or does not hold a tick count.
inline engine::DateTime savedDate(std::string_view key, engine::DateTime fallback) {
    return engine::DateTime::ParseTicks(prefs().GetString(key, "")).value_or(fallback);
}

/// Stores value; fires event when the stored value changed. Returns whether it did.
inline bool store(int& field, int value, engine::Event<int>& event) {
    if (field == value) return false;
    field = value;
    event.Invoke(value);
    return true;
}

}  // namespace vellmoor::state
