// The device locale the locale table is matched against; a code not reported is "".
#pragma once

#include <string>

namespace vellmoor::content {

struct DeviceLocaleData final {
    std::string LangCode;
    std::string ScriptCode;
    std::string RegionCode;
};

}  // namespace vellmoor::content
