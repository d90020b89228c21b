// One attribution service as AdsTargetingAnalyticsManager sees it: Init once, then the
// milestones, each translated by the provider into its service's event and kept until the
// service is ready.
#pragma once

namespace vellmoor::analytics {

class IAttributionProvider {
public:
    virtual ~IAttributionProvider() = default;
    virtual void Init() = 0;
    virtual void LOG_EVENT_DAY1_SESSION() = 0;
    virtual void LOG_EVENT_DAY1_RETENTION() = 0;
    virtual void LOG_EVENT_TUTORIAL_END() = 0;
    virtual void LOG_EVENT_ADS_VIEWS_COUNT_1() = 0;
    virtual void LOG_EVENT_ADS_VIEWS_COUNT_5() = 0;
    virtual void LOG_EVENT_ADS_VIEWS_COUNT_10() = 0;
    virtual void LOG_EVENT_ADS_VIEWS_COUNT_20() = 0;
    virtual void LOG_EVENT_ADS_VIEWS_COUNT_30() = 0;
    virtual void LOG_EVENT_ADS_VIEWS_COUNT_50() = 0;
    virtual void LOG_EVENT_ADS_VIEWS_COUNT_100() = 0;
    virtual void LOG_EVENT_ADS_VIEW(int cnt) = 0;
    virtual void LOG_EVENT_LEVEL_COMPLETED_1() = 0;
    virtual void LOG_EVENT_LEVEL_COMPLETED_3() = 0;
    virtual void LOG_EVENT_LEVEL_COMPLETED_7() = 0;
    virtual void LOG_EVENT_LEVEL_COMPLETED_14() = 0;
    virtual void LOG_EVENT_LEVEL_COMPLETED_30() = 0;
    virtual void LOG_EVENT_LEVEL_COMPLETED_60() = 0;
};

}  // namespace vellmoor::analytics
