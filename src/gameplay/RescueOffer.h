// The second chance of a level lost to the clock or to the bomb: the add-time or the bomb screen,
// which the player closes to give up or answers with a rewarded video. A video watched (or
// clicked) grants the rescue's reward (time and hints, or hints), saved at once, and play
// resumes only once the screen is gone. A video not ready, skipped or failed leaves the screen
// up for another answer.
#pragma once

#include <functional>

namespace vellmoor::gameplay {

class RescueOffer final {
public:
    /// What the level does with the player's answer.
    struct Answers final {
        /// The screen was closed: the level is lost.
        std::function<void()> Declined;
        /// Then the loss is reported: for the time-out once its screen is gone, for the bomb at
        /// once.
        std::function<void()> Lost;
        /// A video rescued the level; its reward is granted and saved.
        std::function<void()> Rescued;
        /// The screen is gone after a rescue: play goes on.
        std::function<void()> Resumed;
    };

    /// Offers more time; a bomb level's reward is the bomb mode's.
    static void OfferTime(bool bombMode, Answers answers);
    /// Offers to defuse the bomb; the search list's bomb slots are reset on a rescue.
    static void OfferBombDefuse(Answers answers);
};

}  // namespace vellmoor::gameplay
