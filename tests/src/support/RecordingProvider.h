// An attribution provider for tests: it writes the name of every milestone it receives (with
// the count of LOG_EVENT_ADS_VIEW) into a list the test owns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/IAttributionProvider.h"

#include <string>
#include <vector>

namespace vellmoor::test {

// Turns milestone calls into text in a list, so a test can compare both which ones came and in
// what order. Install registers a factory for this component and then creates the manager that
// calls it. Neither the factory nor the component owns the list: they hold a reference, so it must
// outlive them both.
class RecordingProvider final : public engine::Component, public analytics::IAttributionProvider {
public:
    explicit RecordingProvider(std::vector<std::string>& log) : mLog(log) {}

    /// Registers the provider type and creates the milestone manager in world.
    static analytics::AdsTargetingAnalyticsManager& Install(engine::World& world, std::vector<std::string>& log) {
        // The type is added before the manager is created, so it is already known when the manager
        // starts. The factory puts the provider on the child object it is handed.
        analytics::AdsTargetingAnalyticsManager::AddProviderType(
            "RecordingProvider", [&log](engine::GameObject& child) -> analytics::IAttributionProvider& {
                return child.AddComponent<RecordingProvider>(log);
            });
        return world.CreateObject("AdsTargetingAnalyticsManager")
            .AddComponent<analytics::AdsTargetingAnalyticsManager>();
    }

    // Init takes a place in the list too, so an expected list has to include it.
    void Init() override { mLog.push_back("Init"); }
    void LOG_EVENT_DAY1_SESSION() override { mLog.push_back("DAY1_SESSION"); }
    void LOG_EVENT_DAY1_RETENTION() override { mLog.push_back("DAY1_RETENTION"); }
    void LOG_EVENT_TUTORIAL_END() override { mLog.push_back("TUTORIAL_END"); }
    void LOG_EVENT_ADS_VIEWS_COUNT_1() override { mLog.push_back("ADS_VIEWS_COUNT_1"); }
    void LOG_EVENT_ADS_VIEWS_COUNT_5() override { mLog.push_back("ADS_VIEWS_COUNT_5"); }
    void LOG_EVENT_ADS_VIEWS_COUNT_10() override { mLog.push_back("ADS_VIEWS_COUNT_10"); }
    void LOG_EVENT_ADS_VIEWS_COUNT_20() override { mLog.push_back("ADS_VIEWS_COUNT_20"); }
    void LOG_EVENT_ADS_VIEWS_COUNT_30() override { mLog.push_back("ADS_VIEWS_COUNT_30"); }
    void LOG_EVENT_ADS_VIEWS_COUNT_50() override { mLog.push_back("ADS_VIEWS_COUNT_50"); }
    void LOG_EVENT_ADS_VIEWS_COUNT_100() override { mLog.push_back("ADS_VIEWS_COUNT_100"); }
    // The only entry that carries a value: a count of 3 is written as ADS_VIEW:3, apart from the
    // fixed ADS_VIEWS_COUNT names.
    void LOG_EVENT_ADS_VIEW(int cnt) override { mLog.push_back("ADS_VIEW:" + std::to_string(cnt)); }
    void LOG_EVENT_LEVEL_COMPLETED_1() override { mLog.push_back("LEVEL_COMPLETED_1"); }
    void LOG_EVENT_LEVEL_COMPLETED_3() override { mLog.push_back("LEVEL_COMPLETED_3"); }
    void LOG_EVENT_LEVEL_COMPLETED_7() override { mLog.push_back("LEVEL_COMPLETED_7"); }
    void LOG_EVENT_LEVEL_COMPLETED_14() override { mLog.push_back("LEVEL_COMPLETED_14"); }
    void LOG_EVENT_LEVEL_COMPLETED_30() override { mLog.push_back("LEVEL_COMPLETED_30"); }
    void LOG_EVENT_LEVEL_COMPLETED_60() override { mLog.push_back("LEVEL_COMPLETED_60"); }

private:
    // Shared with the test, which may read or clear it between steps.
    std::vector<std::string>& mLog;
};

}  // namespace vellmoor::test
