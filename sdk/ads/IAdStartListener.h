// Receives the result of starting the network. Called on the main thread, once per Start.
#pragma once

#include <string>

namespace vellmoor::sdk {

class IAdStartListener {
public:
    virtual ~IAdStartListener() = default;
    virtual void OnStartSuccess() = 0;
    virtual void OnStartFail(const std::string& message) = 0;
};

}  // namespace vellmoor::sdk
