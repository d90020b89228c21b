// One value of a data record in its three cohort variants: the base (cohort A) and the ones for
// cohorts B and C, read from the sibling keys X, X_B and X_C. A variant holding the "not set"
// sentinel (-1 for numbers, the empty string for texts) falls back to the base.
#pragma once

#include <string>
#include <type_traits>

namespace vellmoor::state {

template <class T>
struct CohortVariant final {
    T A{};
    T B{};
    T C{};

    /// The value for a cohort number: 0 takes B, 1 takes C, anything else the base.
    const T& For(int cohort) const {
        if (cohort == 0 && isSet(B)) return B;
        if (cohort == 1 && isSet(C)) return C;
        return A;
    }

private:
    static bool isSet(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return !value.empty();
        } else {
            return value != T(-1);
        }
    }
};

using CohortInt = CohortVariant<int>;
using CohortString = CohortVariant<std::string>;

/// A number with the base value given and both variants unset.
inline CohortInt BaseOnly(int base) { return CohortInt{base, -1, -1}; }

}  // namespace vellmoor::state
