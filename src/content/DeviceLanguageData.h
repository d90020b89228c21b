// The device locale as the operating system reports it; a code it could not read is "".
#pragma once

#include <string>

namespace vellmoor::content {

struct DeviceLanguageData final {
    std::string LangCode;
    std::string RegionCode;
    std::string ScriptCode;
};

}  // namespace vellmoor::content
