// The property maps the analytics clients accept: ordered text keys with integer, floating,
// boolean or text values, which is all any of the outside services takes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vellmoor::sdk {

using PropertyValue = std::variant<std::int64_t, double, bool, std::string>;
using Properties = std::vector<std::pair<std::string, PropertyValue>>;

}  // namespace vellmoor::sdk
