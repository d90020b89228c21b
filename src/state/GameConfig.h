// The balance record of the game, read once at start-up and then queried through its getters.
//
// Most values exist in three cohort variants (X, X_B, X_C in the JSON). The variant rule, the
// same for every getter: a getter answers the base value unless the player's tested parameter
// group (SelectedGroupForCohort) is the getter's own group; then cohort B reads X_B, cohort C
// reads X_C, and a variant of -1 (or any other cohort) answers the base. A player therefore
// differs from the control group in exactly one group. The cohort comes from
// GlobalGameData::CurrentCohortType.
//
// Loading never leaves the game without a record: a cached configuration that does not map
// falls back to the shipped one, and a shipped one that is missing or malformed is logged and
// replaced by a record of defaults.
#pragma once

#include "src/state/ADStartShowOnLevelParams.h"
#include "src/state/CohortVariant.h"
#include "src/state/ModeTypes.h"
#include "src/state/ModesTimes.h"
#include "src/state/ParamGroupTypes.h"
#include "src/state/StartParams.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vellmoor::state {

class GameConfig final {
public:
    /// Where a configuration delivered from outside would be cached; the game never writes it.
    static constexpr std::string_view SAVEDATA_FIREBASE_GAMECONFIG = "savedata_firebase_gameconfig";
    /// The configuration shipped in the application package.
    static constexpr std::string_view SHIPPED_PATH = "platforms/android/GameConfig";

    using CompleteCallback = std::function<void(std::shared_ptr<const GameConfig>)>;

    CohortInt RatePopupShowLevel = BaseOnly(2);
    CohortInt RatePopupShowInFirstSession = BaseOnly(1);
    CohortInt AdShowIntervalInterstitial = BaseOnly(90);
    CohortInt AdShowIntervalInterstitialByRewarded = BaseOnly(90);
    CohortInt BannerAdsShowAtLevel = BaseOnly(0);
    CohortInt TutorEnabled = BaseOnly(0);
    CohortInt LevelsConfig = BaseOnly(0);
    CohortInt WinpopupCloseButtonDelay = BaseOnly(1);
    CohortInt ComboScale = BaseOnly(1);
    int AdGameNextLevelBeforeIsActive = 0;
    int CohortAllTypes_UsersPercentage = 0;
    int CohortMainParamsCount = 0;
    float StarsCoeff = 1.0f;
    float TimeCoeff = 1.0f;
    int CoinsForReward = 100;
    int FinishRewardMultiplierKoeff = 1;
    int Amplitude_UsersPercentage = 0;
    int Amplitude_Clean = 0;
    int VibroMistakeMS = 5;
    int VibroItemFoundMS = 5;
    int VibroItemPreviewFinisAnimMS = 5;
    int ConfigVersion = 0;
    StartParams ParamsOnStart;
    ADStartShowOnLevelParams InterstitialsLevelStart;
    ModesTimes ModesTime;

    /// Delivers the record through completeCallback before returning: the cached string when it
    /// maps, else the shipped resource, else defaults. onUpdatedCallback is kept for callers
    /// that expect a later update; no update is ever delivered.
    static void LoadCnfg(const CompleteCallback& completeCallback, const std::function<void()>& onUpdatedCallback = {});
    /// Maps JSON text onto a fresh record (defaults first, then the keys present); nullptr and
    /// "[LevelsData::CreateFromJSON] Wrong json format!!!" when the text does not map.
    static std::unique_ptr<GameConfig> CreateFromJSON(std::string_view json);

    /// The groups whose B variants are set, in the fixed order of the test; a list holding only
    /// not_in_cohort_group when none is.
    std::vector<ParamGroupTypes> GetAvailableParamGroups() const;

    /// The parameter group of the player's test (class-wide; not part of the JSON).
    static void SetParamsGroupForCohort(ParamGroupTypes group);
    static ParamGroupTypes SelectedGroupForCohort();
    /// The variant rule: value for the current cohort when group is the tested group.
    static int ResolveForGroup(const CohortInt& value, ParamGroupTypes group);

    int GetRatePopupShowLevel() const;
    int GetAdShowIntervalInterstitial() const;
    int GetAdShowIntervalInterstitialByRewarded() const;
    int GetBannerAdsShowAtLevel() const;
    bool GetTutorEnabled() const;
    bool GetLevelsConfig() const;
    bool GetWinpopupCloseButtonDelay() const;
    bool GetComboScale() const;
    /// The configured time of a mode; 0 for a value outside the three modes.
    int GetTimeForMode(ModeTypes mode) const;
};

}  // namespace vellmoor::state
