// Every string-table key the game looks up, with the placeholders its text carries: the one list
// that `vellmoor-content check` holds every shipped table to. A key whose text counts something
// is a stem: the tables hold the stem followed by 1, 2 and 3, and the number picks one through
// the plural rule (DeviceTools::GetDeclensionForAllDigit). The reminder plan names its own keys.
//
// Header-only and plain, so the content tool reads the same list the game is built with.
#pragma once

#include <array>
#include <string_view>

namespace vellmoor::content {

class LocaKeys final {
public:
    struct Entry final {
        std::string_view Key;
        std::string_view Placeholders;  // "{0}", or "" for none
        bool Plural = false;            // a stem for _1, _2 and _3
    };

    static constexpr const char* GAME_TITLE = "key_game_title";
    static constexpr const char* OPTIONS_TITLE = "key_options_title";
    static constexpr const char* HELP_TITLE = "key_help_title";
    static constexpr const char* HELP_DESCR = "key_help_descr";
    static constexpr const char* HELP_CONTROLS = "key_help_controls";
    static constexpr const char* FINISH_STARS = "key_finish_stars";
    static constexpr const char* FINISH_TIME_LEFT = "key_finish_time_left";
    static constexpr const char* SOUND = "key_sound";
    static constexpr const char* MUSIC = "key_music";
    static constexpr const char* VIBRATION = "key_vibration";
    static constexpr const char* ON = "key_on";
    static constexpr const char* OFF = "key_off";
    static constexpr const char* PRIVACY_POLICY = "key_privacy_policy";
    static constexpr const char* OK_BTN = "key_ok_btn";
    static constexpr const char* CLOSE_BTN = "key_close_btn";
    static constexpr const char* NO_THANKS_BTN = "key_no_thanks_btn";
    static constexpr const char* REPLAY_BTN = "key_replay_btn";
    static constexpr const char* LEAVE_BTN = "key_leave_btn";
    static constexpr const char* COLLECT_BTN = "key_collect_btn";
    static constexpr const char* WATCH_BTN = "key_watch_btn";
    static constexpr const char* DEFUSE_BTN = "key_defuse_btn";
    static constexpr const char* TIMEOUT_TITLE = "key_timeout_title";
    static constexpr const char* BOMB_TITLE = "key_bomb_title";
    static constexpr const char* LIVES_TITLE = "key_lives_title";
    static constexpr const char* HINTS_TITLE = "key_hints_title";
    static constexpr const char* FREE_COINS_TITLE = "key_free_coins_title";
    static constexpr const char* SHOP_TITLE = "key_shop_title";
    static constexpr const char* SHOP_NO_PRICE = "key_shop_no_price";
    static constexpr const char* FINISH_MULTIPLIER = "key_finishscreen_multiplier";

    /// Every key, in no particular order.
    static constexpr auto All() {
        return std::array{
            Entry{"key_startscreen_play_btn", "{0}"},
            Entry{"key_continue_btn", ""},
            Entry{"key_ingame_level_panel", "{0}"},
            Entry{"key_finishscreen_descr", "{0}"},
            Entry{"key_life_full", ""},
            Entry{"key_liferefillscreen_hintcount", "{0}"},
            Entry{"key_liferefilltimer_title", "{0}"},
            Entry{"key_lifelose_title", "{0}"},
            Entry{"key_addtimescreen_get_btn_", "{0}", true},
            Entry{"key_addtimescreen_helpdescr_", "{0}", true},
            Entry{"key_bombscreen_helpdescr_", "{0}", true},
            Entry{"key_no_internet_panel", ""},
            Entry{"key_no_internet_panel_no_ads", ""},
            Entry{"key_tutor_hint", ""},
            Entry{"key_tutor_silhouette", ""},
            Entry{"key_tutor_bomb", ""},
            Entry{GAME_TITLE, ""},
            Entry{OPTIONS_TITLE, ""},
            Entry{HELP_TITLE, ""},
            Entry{HELP_DESCR, ""},
            Entry{HELP_CONTROLS, ""},
            Entry{FINISH_STARS, ""},
            Entry{FINISH_TIME_LEFT, ""},
            Entry{SOUND, ""},
            Entry{MUSIC, ""},
            Entry{VIBRATION, ""},
            Entry{ON, ""},
            Entry{OFF, ""},
            Entry{PRIVACY_POLICY, ""},
            Entry{OK_BTN, ""},
            Entry{CLOSE_BTN, ""},
            Entry{NO_THANKS_BTN, ""},
            Entry{REPLAY_BTN, ""},
            Entry{LEAVE_BTN, ""},
            Entry{COLLECT_BTN, ""},
            Entry{WATCH_BTN, ""},
            Entry{DEFUSE_BTN, ""},
            Entry{TIMEOUT_TITLE, ""},
            Entry{BOMB_TITLE, ""},
            Entry{LIVES_TITLE, ""},
            Entry{HINTS_TITLE, ""},
            Entry{FREE_COINS_TITLE, ""},
            Entry{SHOP_TITLE, ""},
            Entry{SHOP_NO_PRICE, ""},
            Entry{FINISH_MULTIPLIER, "{0}"},
        };
    }

    LocaKeys() = delete;
};

}  // namespace vellmoor::content
