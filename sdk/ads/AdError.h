// A load or play failure as the network reports it: a code (text, as networks send it) and a
// message for people.
#pragma once

#include <string>

namespace vellmoor::sdk {

struct AdError final {
    std::string Code;
    std::string Message;
};

}  // namespace vellmoor::sdk
