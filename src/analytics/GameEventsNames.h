// The game events of the catalogue. The value's name is the event name sent to the analytics
// services, so the enumerators are spelled exactly as the dashboards expect them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vellmoor::analytics {

// The values run from 0 to 42 without a gap because ToString uses each one as a position in its
// name table. A new event therefore goes at the end with the next number, together with a name in
// the same place in the table and a higher GAME_EVENTS_NAMES_COUNT. Reordering the enumerators
// without the names would send events under each other's names, with no compile error.
enum class GameEventsNames : std::int32_t {
    ad_impression_show_mopub = 0,
    video_ads_available = 1,
    video_ads_started = 2,
    video_ads_watch = 3,
    ad_interstitial_start = 4,
    ad_interstitial_show = 5,
    ad_interstitial_fail = 6,
    ad_rewarded_start = 7,
    ad_rewarded_show = 8,
    ad_rewarded_fail = 9,
    inapp_purchase_started = 10,
    inapp_purchase_failed = 11,
    inapp_purchase_cancelled = 12,
    inapp_purchase_completed = 13,
    rate_us_popup_show = 14,
    rate_us = 15,
    level_start = 16,
    level_finish = 17,
    game_start_level = 18,
    game_complete_level = 19,
    game_complete_step = 20,
    game_fail_level = 21,
    tutorial_complete_step = 22,
    game_entered_pushchecker = 23,
    life_lose_popup = 24,
    level_lose_popup = 25,
    shop_buy = 26,
    chest_reward = 27,
    game_started = 28,
    popup_show = 29,
    offer_show_popup = 30,
    shop_open = 31,
    shop_close = 32,
    game_increase_currency = 33,
    game_decrease_currency = 34,
    level_state = 35,
    settings = 36,
    activity = 37,
    session = 38,
    bi_install = 39,
    ab_group_main = 40,
    app_revenue = 41,
    user_props_debug = 42,
};

// One more than the last value, user_props_debug = 42. It sizes the name table and is also the
// upper bound of the range check in ToString.
inline constexpr int GAME_EVENTS_NAMES_COUNT = 43;

/// The wire name of an event ("level_finish"); empty text for a value outside the enumeration.
constexpr std::string_view ToString(GameEventsNames name) {
    // The entries are matched to the enumerators by position only. Too many names fail to compile,
    // but with too few the remaining entries are silently empty text.
    constexpr std::array<std::string_view, GAME_EVENTS_NAMES_COUNT> NAMES = {
        "ad_impression_show_mopub",
        "video_ads_available",
        "video_ads_started",
        "video_ads_watch",
        "ad_interstitial_start",
        "ad_interstitial_show",
        "ad_interstitial_fail",
        "ad_rewarded_start",
        "ad_rewarded_show",
        "ad_rewarded_fail",
        "inapp_purchase_started",
        "inapp_purchase_failed",
        "inapp_purchase_cancelled",
        "inapp_purchase_completed",
        "rate_us_popup_show",
        "rate_us",
        "level_start",
        "level_finish",
        "game_start_level",
        "game_complete_level",
        "game_complete_step",
        "game_fail_level",
        "tutorial_complete_step",
        "game_entered_pushchecker",
        "life_lose_popup",
        "level_lose_popup",
        "shop_buy",
        "chest_reward",
        "game_started",
        "popup_show",
        "offer_show_popup",
        "shop_open",
        "shop_close",
        "game_increase_currency",
        "game_decrease_currency",
        "level_state",
        "settings",
        "activity",
        "session",
        "bi_install",
        "ab_group_main",
        "app_revenue",
        "user_props_debug",
    };
    // The signed type lets the check below catch negative values as well. For example, 17 gives
    // "level_finish", while -1 and 43 both give empty text instead of reading outside the table.
    const auto index = static_cast<std::int32_t>(name);
    return index >= 0 && index < GAME_EVENTS_NAMES_COUNT ? NAMES[static_cast<std::size_t>(index)] : std::string_view{};
}

}  // namespace vellmoor::analytics
