/*
 * Turns a stored cohort number into its report text: 100 gives "A", 7 gives "7".
 */
#include "src/state/CohortTypes.h"

namespace vellmoor::state {

std::string CohortTypeName(int cohort) {
    switch (static_cast<CohortTypes>(cohort)) {
        case CohortTypes::B: return "B";
        case CohortTypes::C: return "C";
        case CohortTypes::A: return "A";
    }
    return std::to_string(cohort);
}

}  // namespace vellmoor::state
