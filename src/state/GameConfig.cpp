/*
 * Loads the balance record and answers its values for the player's cohort. LoadCnfg picks a source
 * and CreateFromJSON maps the text onto a record that already holds defaults.
 * GetAvailableParamGroups then tells which groups the record can test, and the group chosen
 * through SetParamsGroupForCohort steers the getters, which go through ResolveForGroup. That
 * choice lives in the current World and not in the record, so it outlasts a change of record and
 * must be set before a getter can answer anything but the base.
 */
#include "src/state/GameConfig.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "src/shop/PackageText.h"
#include "src/state/CohortVariantJson.h"
#include "src/state/GlobalGameData.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace vellmoor::state {
namespace {

// Starts outside any tested group, so until a group is set the getters answer the base values
// whatever the cohort is.
struct GameConfigStatics final {
    ParamGroupTypes SelectedGroupForCohort = ParamGroupTypes::not_in_cohort_group;
};

GameConfigStatics& statics() { return engine::World::Current().Static<GameConfigStatics>(); }

// Each name is read three times, plain and with _B and _C appended. The strings must match the
// JSON keys exactly, including spellings such as standartMode, or the value would stay at its
// default.
void readStartParams(const nlohmann::json& j, StartParams& p) {
    ReadVariant(j, "bombSecs", p.bombSecs);
    ReadVariant(j, "tutorBombSecs", p.tutorBombSecs);
    ReadVariant(j, "missClickPenalty", p.missClickPenalty);
    ReadVariant(j, "hintCount", p.hintCount);
    ReadVariant(j, "rewardTime_standartMode", p.rewardTime_standartMode);
    ReadVariant(j, "rewardHint_standartMode", p.rewardHint_standartMode);
    ReadVariant(j, "rewardTime_bombMode", p.rewardTime_bombMode);
    ReadVariant(j, "rewardHint_bombMode", p.rewardHint_bombMode);
    ReadVariant(j, "LifeCount", p.LifeCount);
    ReadVariant(j, "NextLifeSecs", p.NextLifeSecs);
    ReadVariant(j, "MaxLifeCount", p.MaxLifeCount);
    ReadVariant(j, "CoinsOnStart", p.CoinsOnStart);
}

void readInterstitials(const nlohmann::json& j, ADStartShowOnLevelParams& p) {
    ReadVariant(j, "ADStartShowOnLevel_PauseResumeRestart", p.ADStartShowOnLevel_PauseResumeRestart);
    ReadVariant(j, "ADStartShowOnLevel_GameNextLevel", p.ADStartShowOnLevel_GameNextLevel);
    ReadVariant(j, "ADStartShowOnLevel_GameRestart", p.ADStartShowOnLevel_GameRestart);
    ReadVariant(j, "ADStartShowOnLevel_StartLevelStart", p.ADStartShowOnLevel_StartLevelStart);
}

void readModesTimes(const nlohmann::json& j, ModesTimes& p) {
    ReadVariant(j, "standart_time", p.standart_time);
    ReadVariant(j, "silhouette_time", p.silhouette_time);
    ReadVariant(j, "bomb_time", p.bomb_time);
}

/// The nested object under key, or an empty object (which leaves the defaults) when absent.
const nlohmann::json& nested(const nlohmann::json& j, const char* key) {
    // The function returns a reference, so the fallback object has to outlive the call. A key that
    // holds something other than an object, such as a number or null, is treated as absent.
    static const nlohmann::json EMPTY = nlohmann::json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : EMPTY;
}

// Looks at the B variant alone, and 0 counts as set. A value of {2, 0, -1} answers true, while {2,
// -1, 5} answers false although its C is given.
bool anySet(std::initializer_list<const CohortInt*> values) {
    return std::any_of(values.begin(), values.end(), [](const CohortInt* v) { return v->B >= 0; });
}

}  // namespace

// Calls completeCallback exactly once on each path and before returning. The callback must hold a
// function, since calling an empty std::function throws.
void GameConfig::LoadCnfg(const CompleteCallback& completeCallback, const std::function<void()>& /*onUpdatedCallback*/) {
    const auto& prefs = engine::World::Current().Service<engine::IPrefs>();
    const std::string cached = prefs.GetString(SAVEDATA_FIREBASE_GAMECONFIG, "");
    if (!cached.empty()) {
        // A cached text that maps wins over the shipped one, whatever its ConfigVersion. One that
        // does not map gives a null record and control drops through to the package.
        if (auto record = CreateFromJSON(cached)) {
            completeCallback(std::move(record));
            return;
        }
    }

    std::string text = shop::LoadPackageText(SHIPPED_PATH).value_or("");
    // Line feeds go before the text is logged, which keeps the entry free of breaks. The mapping
    // is not affected, because JSON treats a line feed between tokens as plain white space.
    std::erase(text, '\n');
    engine::Log::InfoContent("got GameConfig.json:", SHIPPED_PATH, text);
    // Missing and empty text skip the parser and end up in the same null record as malformed text,
    // so one fallback below serves them all.
    std::unique_ptr<GameConfig> record = text.empty() ? nullptr : CreateFromJSON(text);
    if (!record) {
        // The balance getters need a record; the game stays playable on the defaults.
        engine::Log::Error("[GameConfig::LoadCnfg] shipped configuration {} missing or malformed; using defaults",
                           SHIPPED_PATH);
        record = std::make_unique<GameConfig>();
    }
    completeCallback(std::move(record));
}

std::unique_ptr<GameConfig> GameConfig::CreateFromJSON(std::string_view json) {
    auto parsed = engine::ParseRecordJson(json);
    // Null instead of a record of defaults lets LoadCnfg tell a bad text from a sparse one and try
    // its next source.
    if (!parsed) return nullptr;
    const nlohmann::json& j = *parsed;
    auto c = std::make_unique<GameConfig>();
    // For example, a text with ComboScale 1 and ComboScale_B 0 but no ComboScale_C gives {1, 0,
    // -1}: the C variant keeps its unset default, and cohort C later falls back to 1.
    ReadVariant(j, "RatePopupShowLevel", c->RatePopupShowLevel);
    ReadVariant(j, "RatePopupShowInFirstSession", c->RatePopupShowInFirstSession);
    ReadVariant(j, "AdShowIntervalInterstitial", c->AdShowIntervalInterstitial);
    ReadVariant(j, "AdShowIntervalInterstitialByRewarded", c->AdShowIntervalInterstitialByRewarded);
    ReadVariant(j, "BannerAdsShowAtLevel", c->BannerAdsShowAtLevel);
    ReadVariant(j, "TutorEnabled", c->TutorEnabled);
    ReadVariant(j, "LevelsConfig", c->LevelsConfig);
    ReadVariant(j, "WinpopupCloseButtonDelay", c->WinpopupCloseButtonDelay);
    ReadVariant(j, "ComboScale", c->ComboScale);
    // From here to ConfigVersion the values have no variants, so they are the same for each cohort
    // and need no getter to resolve them.
    engine::ReadField(j, "AdGameNextLevelBeforeIsActive", c->AdGameNextLevelBeforeIsActive);
    engine::ReadField(j, "CohortAllTypes_UsersPercentage", c->CohortAllTypes_UsersPercentage);
    engine::ReadField(j, "CohortMainParamsCount", c->CohortMainParamsCount);
    engine::ReadField(j, "StarsCoeff", c->StarsCoeff);
    engine::ReadField(j, "TimeCoeff", c->TimeCoeff);
    engine::ReadField(j, "CoinsForReward", c->CoinsForReward);
    engine::ReadField(j, "FinishRewardMultiplierKoeff", c->FinishRewardMultiplierKoeff);
    engine::ReadField(j, "Amplitude_UsersPercentage", c->Amplitude_UsersPercentage);
    engine::ReadField(j, "Amplitude_Clean", c->Amplitude_Clean);
    engine::ReadField(j, "VibroMistakeMS", c->VibroMistakeMS);
    engine::ReadField(j, "VibroItemFoundMS", c->VibroItemFoundMS);
    engine::ReadField(j, "VibroItemPreviewFinisAnimMS", c->VibroItemPreviewFinisAnimMS);
    engine::ReadField(j, "ConfigVersion", c->ConfigVersion);
    // A missing nested object is read as an empty one, which leaves that whole section on its
    // defaults without failing the record.
    readStartParams(nested(j, "ParamsOnStart"), c->ParamsOnStart);
    readInterstitials(nested(j, "InterstitialsLevelStart"), c->InterstitialsLevelStart);
    readModesTimes(nested(j, "ModesTime"), c->ModesTime);
    return c;
}

std::vector<ParamGroupTypes> GameConfig::GetAvailableParamGroups() const {
    using G = ParamGroupTypes;
    const StartParams& p = ParamsOnStart;
    const ADStartShowOnLevelParams& a = InterstitialsLevelStart;
    const ModesTimes& m = ModesTime;
    // Only the B variants decide; LifeCount, NextLifeSecs, MaxLifeCount and CoinsOnStart ride
    // along with the group but do not open it.
    const std::pair<G, bool> candidates[] = {
        {G::ParamsOnStart_group,
         anySet({&p.hintCount, &p.bombSecs, &p.missClickPenalty, &p.rewardHint_bombMode, &p.rewardHint_standartMode,
                 &p.rewardTime_bombMode, &p.rewardTime_standartMode, &p.tutorBombSecs})},
        {G::ADStartShowOnLevelParams_group,
         anySet({&a.ADStartShowOnLevel_PauseResumeRestart, &a.ADStartShowOnLevel_GameNextLevel,
                 &a.ADStartShowOnLevel_GameRestart, &a.ADStartShowOnLevel_StartLevelStart})},
        {G::RatePopupShowLevel_group, anySet({&RatePopupShowLevel})},
        {G::RatePopupShowInFirstSession_group, anySet({&RatePopupShowInFirstSession})},
        {G::AdShowIntervalInterstitial_group, anySet({&AdShowIntervalInterstitial})},
        {G::AdShowIntervalInterstitialByRewarded_group, anySet({&AdShowIntervalInterstitialByRewarded})},
        {G::BannerAdsShowAtLevel_group, anySet({&BannerAdsShowAtLevel})},
        {G::ModesTime_group, anySet({&m.bomb_time, &m.silhouette_time, &m.standart_time})},
        {G::WinpopupCloseButtonDelay_group, anySet({&WinpopupCloseButtonDelay})},
        {G::ComboScale_group, anySet({&ComboScale})},
        {G::TutorEnabled_group, anySet({&TutorEnabled})},
        {G::LevelsConfig_group, anySet({&LevelsConfig})},
    };
    // Groups are added in the order of the table above, so reordering its rows changes the order
    // callers receive.
    std::vector<ParamGroupTypes> groups;
    for (const auto& [group, available] : candidates) {
        if (available) groups.push_back(group);
    }
    // The list is never empty, so a caller may pick an element from it without checking first.
    if (groups.empty()) groups.push_back(G::not_in_cohort_group);
    return groups;
}

void GameConfig::SetParamsGroupForCohort(ParamGroupTypes group) { statics().SelectedGroupForCohort = group; }

ParamGroupTypes GameConfig::SelectedGroupForCohort() { return statics().SelectedGroupForCohort; }

// Two conditions must meet before a variant is used. Take TutorEnabled {0, 1, -1}: with its own
// group tested, cohort 0 gets 1, cohort 1 gets 0 because C is unset, and cohort 100 gets 0. With
// another group tested, all of them get 0.
int GameConfig::ResolveForGroup(const CohortInt& value, ParamGroupTypes group) {
    if (SelectedGroupForCohort() != group) return value.A;
    return value.For(GlobalGameData::CurrentCohortNumber());
}

int GameConfig::GetRatePopupShowLevel() const {
    return ResolveForGroup(RatePopupShowLevel, ParamGroupTypes::RatePopupShowLevel_group);
}
int GameConfig::GetAdShowIntervalInterstitial() const {
    return ResolveForGroup(AdShowIntervalInterstitial, ParamGroupTypes::AdShowIntervalInterstitial_group);
}
int GameConfig::GetAdShowIntervalInterstitialByRewarded() const {
    return ResolveForGroup(AdShowIntervalInterstitialByRewarded,
                           ParamGroupTypes::AdShowIntervalInterstitialByRewarded_group);
}
int GameConfig::GetBannerAdsShowAtLevel() const {
    return ResolveForGroup(BannerAdsShowAtLevel, ParamGroupTypes::BannerAdsShowAtLevel_group);
}
// The flags are stored as numbers because they need -1 for an unset variant. Only 1 means on, so
// 0, 2 or a negative base reads as off.
bool GameConfig::GetTutorEnabled() const {
    return ResolveForGroup(TutorEnabled, ParamGroupTypes::TutorEnabled_group) == 1;
}
bool GameConfig::GetLevelsConfig() const {
    return ResolveForGroup(LevelsConfig, ParamGroupTypes::LevelsConfig_group) == 1;
}
bool GameConfig::GetWinpopupCloseButtonDelay() const {
    return ResolveForGroup(WinpopupCloseButtonDelay, ParamGroupTypes::WinpopupCloseButtonDelay_group) == 1;
}
bool GameConfig::GetComboScale() const { return ResolveForGroup(ComboScale, ParamGroupTypes::ComboScale_group) == 1; }

int GameConfig::GetTimeForMode(ModeTypes mode) const {
    switch (mode) {
        case ModeTypes::standart: return ModesTime.Getstandart_time();
        case ModeTypes::bomb: return ModesTime.Getbomb_time();
        case ModeTypes::silhouette: return ModesTime.Getsilhouette_time();
    }
    // Reached when an integer outside the enumeration was cast to ModeTypes. GlobalGameData takes
    // a level time of 0 as infinite, so such a mode plays without a time limit.
    return 0;
}

}  // namespace vellmoor::state
