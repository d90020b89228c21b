/*
 * Gives the ad enums the texts that AdsManager puts into its analytics events. The switches have
 * no default label, so a compiler with switch warnings on can point out an enumerator that lacks a
 * case. The results view string literals, so they stay valid for the whole run and callers may
 * keep them without copying.
 */
#include "src/ads/AdShowResTypes.h"
#include "src/ads/AdTypes.h"
#include "src/ads/PlacementId.h"

namespace vellmoor::ads {

std::string_view ToString(PlacementId placement) {
    switch (placement) {
        case PlacementId::banner: return "banner";
        case PlacementId::game_restart: return "game_restart";
        case PlacementId::hint: return "hint";
        case PlacementId::add_time: return "add_time";
        case PlacementId::pause_resume: return "pause_resume";
        case PlacementId::game_next_level: return "game_next_level";
        case PlacementId::game_next_level_before: return "game_next_level_before";
        case PlacementId::start_level_start: return "start_level_start";
        case PlacementId::no_bomb: return "no_bomb";
        case PlacementId::add_life: return "add_life";
        case PlacementId::victory_x3: return "victory_x3";
        case PlacementId::add_coins: return "add_coins";
    }
    // Reached by a value without a case above, such as one cast from an integer; without this
    // return, control would run off the end of the function, which is undefined behaviour.
    return "unknown";
}

std::string_view ToString(AdTypes type) {
    switch (type) {
        case AdTypes::Rewarded: return "Rewarded";
        case AdTypes::Interstitial: return "Interstitial";
        case AdTypes::Banner: return "Banner";
    }
    return "unknown";
}

std::string_view ToString(AdShowResTypes result) {
    switch (result) {
        case AdShowResTypes::Watched: return "Watched";
        case AdShowResTypes::Canceled: return "Canceled";
        case AdShowResTypes::Clicked: return "Clicked";
        case AdShowResTypes::NotReady: return "NotReady";
    }
    return "unknown";
}

}  // namespace vellmoor::ads
