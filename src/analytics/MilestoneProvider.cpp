/*
 * Maps a milestone to the event name that the attribution services share, using a plain switch
 * with no state.
 */
#include "src/analytics/MilestoneProvider.h"

namespace vellmoor::analytics {

const char* MilestoneProvider::commonName(Milestone milestone) {
    switch (milestone) {
        case Milestone::Day1Session: return "day_1_session";
        case Milestone::Day1Retention: return "day_1_retention";
        case Milestone::TutorialEnd: return "custom_tutorial_end";
        case Milestone::AdsView: return "custom_ad_view";
        case Milestone::LevelCompleted1: return "level_1_finished";
        case Milestone::LevelCompleted3: return "level_3_finished";
        case Milestone::LevelCompleted7: return "level_7_finished";
        case Milestone::LevelCompleted14: return "level_14_finished";
        case Milestone::LevelCompleted30: return "level_30_finished";
        case Milestone::LevelCompleted60: return "level_60_finished";
        // The seven AdsViewsCount values end here, while AdsView has its own name above. The
        // result is an empty string rather than null.
        default: return "";
    }
}

}  // namespace vellmoor::analytics
