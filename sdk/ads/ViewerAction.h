// What the simulated viewer does with an advert it is shown.
//
// Watch: stays to the end of the countdown, then closes. Cancel: closes before the end.
// Click: taps the advert, then closes before the end. ClickReward: taps it and stays to the
// end. Fail: the advert fails to play. Interactive: nothing automatic; a person presses the
// on-screen advert and its close button (the window build).
#pragma once

#include <optional>
#include <string_view>

namespace vellmoor::sdk {

enum class ViewerAction { Watch, Cancel, Click, ClickReward, Fail, Interactive };

/// Parses "watch", "cancel", "click", "click_reward", "fail" or "interactive".
std::optional<ViewerAction> ParseViewerAction(std::string_view text);

}  // namespace vellmoor::sdk
