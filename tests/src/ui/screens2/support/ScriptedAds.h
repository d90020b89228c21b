// The ads manager on a scripted provider, with a configuration that lets every placement
// through: no level gates, no intervals. Finish the pending show with Provider->Finish.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ads/AdsManager.h"
#include "src/state/GameConfig.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/ScriptedAdsProvider.h"

namespace vellmoor::test {

class ScriptedAds final {
public:
    /// Installs a permissive configuration (edit it before the first show) and the manager.
    explicit ScriptedAds(engine::World& world) : Config(std::make_shared<state::GameConfig>()) {
        Config->AdShowIntervalInterstitial = state::BaseOnly(0);
        Config->AdShowIntervalInterstitialByRewarded = state::BaseOnly(0);
        Config->InterstitialsLevelStart.ADStartShowOnLevel_GameNextLevel = state::BaseOnly(0);
        Config->InterstitialsLevelStart.ADStartShowOnLevel_GameRestart = state::BaseOnly(0);
        Config->InterstitialsLevelStart.ADStartShowOnLevel_PauseResumeRestart = state::BaseOnly(0);
        Config->InterstitialsLevelStart.ADStartShowOnLevel_StartLevelStart = state::BaseOnly(0);
        state::GlobalGameData::SetCfg(Config);
        ads::AdsManager::SetProviderFactory(
            [this](engine::GameObject& object) -> ads::IAdsProvider& {
                Provider = &object.AddComponent<ScriptedAdsProvider>();
                return *Provider;
            });
        world.CreateObject("AdsManager").AddComponent<ads::AdsManager>();
    }

    std::shared_ptr<state::GameConfig> Config;
    ScriptedAdsProvider* Provider = nullptr;
};

}  // namespace vellmoor::test
