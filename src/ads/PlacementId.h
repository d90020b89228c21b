// The situations in the game that ask for an ad. The names are also sent in analytics events.
#pragma once

#include <cstdint>
#include <string_view>

namespace vellmoor::ads {

enum class PlacementId : std::int32_t {
    banner = 0,
    game_restart = 1,
    hint = 2,
    add_time = 3,
    pause_resume = 4,
    game_next_level = 5,
    game_next_level_before = 6,
    start_level_start = 7,
    no_bomb = 8,
    add_life = 9,
    victory_x3 = 10,
    add_coins = 11,
};

/// The value's name ("game_restart").
std::string_view ToString(PlacementId placement);

}  // namespace vellmoor::ads
