// The mode of a level. The member names are also the mode strings of the level table, of the
// saved level in progress and of analytics; the standard mode is spelt "standart" everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace vellmoor::state {

enum class ModeTypes : std::int32_t { standart = 0, bomb = 1, silhouette = 2 };

/// "standart", "bomb" or "silhouette".
std::string_view ModeTypeName(ModeTypes mode);
/// The exact (case-sensitive) mode string; anything else, the empty string too, is standart.
ModeTypes ParseModeType(std::string_view text);

}  // namespace vellmoor::state
