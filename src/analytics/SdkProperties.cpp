/*
 * Turns a parameter's variant into the clients' property type by visiting the alternative it
 * holds, and builds whole property lists from that, one entry per parameter.
 */
#include "src/analytics/SdkProperties.h"

namespace vellmoor::analytics {

sdk::PropertyValue ToPropertyValue(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> sdk::PropertyValue {
            using T = std::decay_t<decltype(v)>;
            // Bools are picked out first, because they would otherwise reach the integer cast at
            // the end and be sent as 1 or 0.
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return v.Value;
            } else if constexpr (std::is_floating_point_v<T>) {
                return static_cast<double>(v);
            } else {
                return static_cast<std::int64_t>(v);
            }
        },
        value);
}

sdk::Properties ToProperties(const EventParams& params) {
    sdk::Properties out;
    out.reserve(params.Size());
    for (const auto& [key, value] : params) out.emplace_back(key, ToPropertyValue(value));
    return out;
}

}  // namespace vellmoor::analytics
