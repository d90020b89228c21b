// The cohorts of the configuration's A/B test. A is the control group and the value of every
// player outside the test; B and C read the X_B and X_C variants of their tested group. Stored
// cohort numbers may lie outside the named ones (a test with more cohorts than variants): they
// answer the base values and are reported by their decimal number.
#pragma once

#include <cstdint>
#include <string>

namespace vellmoor::state {

enum class CohortTypes : std::int32_t { B = 0, C = 1, A = 100 };

/// "B", "C", "A", or the decimal number of a cohort without a name.
std::string CohortTypeName(int cohort);

}  // namespace vellmoor::state
