/*
 * Compares the configuration file with two fixed tables, one of top-level keys and one of nested
 * objects, and records a problem for each mismatch. The run goes on after a mismatch, so one pass
 * lists them all; only a file that yields no object ends it early. Type checks come before the
 * percentage check, which therefore passes over values of the wrong type without a second message.
 */
#include "tools/content/ConfigCheck.h"

#include <map>
#include <string>
#include <vector>

namespace vellmoor::content {

namespace {

using json = nlohmann::json;

const char* const CONFIG = "platforms/android/GameConfig.json";

// The configuration's keys: (name, is float, has cohort variants).
struct ConfigKey {
    const char* Name;
    bool Float;
    // Variants are always checked as integers, whatever Float says. No row sets both, and one that
    // did would need the variant check to follow Float.
    bool Variants;
};

const std::vector<ConfigKey> CONFIG_KEYS = {
    {"RatePopupShowLevel", false, true},
    {"RatePopupShowInFirstSession", false, true},
    {"AdShowIntervalInterstitial", false, true},
    {"AdShowIntervalInterstitialByRewarded", false, true},
    {"BannerAdsShowAtLevel", false, true},
    {"TutorEnabled", false, true},
    {"LevelsConfig", false, true},
    {"WinpopupCloseButtonDelay", false, true},
    {"ComboScale", false, true},
    {"AdGameNextLevelBeforeIsActive", false, false},
    {"CohortAllTypes_UsersPercentage", false, false},
    {"CohortMainParamsCount", false, false},
    {"StarsCoeff", true, false},
    {"TimeCoeff", true, false},
    {"CoinsForReward", false, false},
    {"FinishRewardMultiplierKoeff", false, false},
    {"Amplitude_UsersPercentage", false, false},
    {"Amplitude_Clean", false, false},
    {"VibroMistakeMS", false, false},
    {"VibroItemFoundMS", false, false},
    {"VibroItemPreviewFinisAnimMS", false, false},
    {"ConfigVersion", false, false},
};

// Each key listed here stands for three integers in the file: bomb_time also requires bomb_time_B
// and bomb_time_C. Names are matched exactly, so their spelling must stay as the file has it.
const std::map<std::string, std::vector<std::string>> CONFIG_OBJECTS = {
    {"ParamsOnStart",
     {"bombSecs", "tutorBombSecs", "missClickPenalty", "hintCount", "rewardTime_standartMode",
      "rewardHint_standartMode", "rewardTime_bombMode", "rewardHint_bombMode", "LifeCount",
      "NextLifeSecs", "MaxLifeCount", "CoinsOnStart"}},
    {"InterstitialsLevelStart",
     {"ADStartShowOnLevel_PauseResumeRestart", "ADStartShowOnLevel_GameNextLevel",
      "ADStartShowOnLevel_GameRestart", "ADStartShowOnLevel_StartLevelStart"}},
    {"ModesTime", {"standart_time", "silhouette_time", "bomb_time"}},
};

}  // namespace

void ConfigCheck::Run(CheckedPackage& package) {
    // Data has already recorded the position of a syntax error, so a file that is not JSON gets a
    // second, general line here.
    auto cfg = package.Data(CONFIG);
    if (!cfg) {
        package.Fail(CONFIG, "missing or not a JSON object");
        return;
    }
    // An integer also passes as a number, so 2 is fine for a float key, while 2.0 fails for an
    // integer key. The where prefix names the enclosing object, as in ModesTime."bomb_time_B" is
    // missing.
    auto number = [&](const json& o, const std::string& key, bool isFloat,
                      const std::string& where) {
        auto it = o.find(key);
        if (it == o.end())
            package.Fail(CONFIG, where + "\"" + key + "\" is missing");
        else if (isFloat ? !it->is_number() : !it->is_number_integer())
            package.Fail(
                CONFIG, where + "\"" + key + "\" must be " + (isFloat ? "a number" : "an integer"));
    };
    for (const ConfigKey& k : CONFIG_KEYS) {
        number(*cfg, k.Name, k.Float, "");
        if (k.Variants) {
            number(*cfg, std::string(k.Name) + "_B", false, "");
            number(*cfg, std::string(k.Name) + "_C", false, "");
        }
    }
    for (const auto& [object, keys] : CONFIG_OBJECTS) {
        auto it = cfg->find(object);
        if (it == cfg->end() || !it->is_object()) {
            package.Fail(CONFIG, "\"" + object + "\" must be an object");
            // Skipping the keys gives one problem for an absent object instead of one for each key
            // in it.
            continue;
        }
        for (const std::string& k : keys) {
            for (const char* suffix : {"", "_B", "_C"})
                number(*it, k + suffix, false, object + ".");
        }
    }
    for (const char* key : {"CohortAllTypes_UsersPercentage", "Amplitude_UsersPercentage"}) {
        // HasInteger has to come first: on a missing key the subscript would insert a null, and
        // get would throw on it. Both 0 and 100 pass.
        if (HasInteger(*cfg, key) && ((*cfg)[key].get<int>() < 0 || (*cfg)[key].get<int>() > 100)) {
            package.Fail(CONFIG, std::string("\"") + key + "\" must be a percentage 0..100");
        }
    }
}

}  // namespace vellmoor::content
