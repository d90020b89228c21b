/*
 * Converts between modes and their table strings; both directions must change together when a mode
 * is added.
 */
#include "src/state/ModeTypes.h"

namespace vellmoor::state {

std::string_view ModeTypeName(ModeTypes mode) {
    switch (mode) {
        case ModeTypes::standart: return "standart";
        case ModeTypes::bomb: return "bomb";
        case ModeTypes::silhouette: return "silhouette";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "standart";
}

ModeTypes ParseModeType(std::string_view text) {
    if (text == "bomb") return ModeTypes::bomb;
    if (text == "silhouette") return ModeTypes::silhouette;
    return ModeTypes::standart;
}

}  // namespace vellmoor::state
