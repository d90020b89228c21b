// The common part of the attribution providers: every milestone operation of IAttributionProvider
// becomes one call of onMilestone with the milestone's identity (and the count of the ad-view
// milestone), so a provider only says what its service calls each milestone.
#pragma once

#include "engine/core/Component.h"
#include "src/analytics/IAttributionProvider.h"

#include <cstdint>

namespace vellmoor::analytics {

enum class Milestone : std::int32_t {
    Day1Session, Day1Retention, TutorialEnd,
    AdsViewsCount1, AdsViewsCount5, AdsViewsCount10, AdsViewsCount20, AdsViewsCount30, AdsViewsCount50,
    AdsViewsCount100, AdsView,
    LevelCompleted1, LevelCompleted3, LevelCompleted7, LevelCompleted14, LevelCompleted30, LevelCompleted60,
};

class MilestoneProvider : public engine::Component, public IAttributionProvider {
public:
    void LOG_EVENT_DAY1_SESSION() final { onMilestone(Milestone::Day1Session, 0); }
    void LOG_EVENT_DAY1_RETENTION() final { onMilestone(Milestone::Day1Retention, 0); }
    void LOG_EVENT_TUTORIAL_END() final { onMilestone(Milestone::TutorialEnd, 0); }
    void LOG_EVENT_ADS_VIEWS_COUNT_1() final { onMilestone(Milestone::AdsViewsCount1, 0); }
    void LOG_EVENT_ADS_VIEWS_COUNT_5() final { onMilestone(Milestone::AdsViewsCount5, 0); }
    void LOG_EVENT_ADS_VIEWS_COUNT_10() final { onMilestone(Milestone::AdsViewsCount10, 0); }
    void LOG_EVENT_ADS_VIEWS_COUNT_20() final { onMilestone(Milestone::AdsViewsCount20, 0); }
    void LOG_EVENT_ADS_VIEWS_COUNT_30() final { onMilestone(Milestone::AdsViewsCount30, 0); }
    void LOG_EVENT_ADS_VIEWS_COUNT_50() final { onMilestone(Milestone::AdsViewsCount50, 0); }
    void LOG_EVENT_ADS_VIEWS_COUNT_100() final { onMilestone(Milestone::AdsViewsCount100, 0); }
    void LOG_EVENT_ADS_VIEW(int cnt) final { onMilestone(Milestone::AdsView, cnt); }
    void LOG_EVENT_LEVEL_COMPLETED_1() final { onMilestone(Milestone::LevelCompleted1, 0); }
    void LOG_EVENT_LEVEL_COMPLETED_3() final { onMilestone(Milestone::LevelCompleted3, 0); }
    void LOG_EVENT_LEVEL_COMPLETED_7() final { onMilestone(Milestone::LevelCompleted7, 0); }
    void LOG_EVENT_LEVEL_COMPLETED_14() final { onMilestone(Milestone::LevelCompleted14, 0); }
    void LOG_EVENT_LEVEL_COMPLETED_30() final { onMilestone(Milestone::LevelCompleted30, 0); }
    void LOG_EVENT_LEVEL_COMPLETED_60() final { onMilestone(Milestone::LevelCompleted60, 0); }

protected:
    /// The name shared by both services for the milestones they call alike; empty for the
    /// ads-views counts, which the services name differently.
    static const char* commonName(Milestone milestone);

private:
    virtual void onMilestone(Milestone milestone, int count) = 0;
};

}  // namespace vellmoor::analytics
