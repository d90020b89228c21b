// The value of a build setting (engine::Settings) as the game reads it: from the settings the
// composition provided as a service, else the build's defaults.
#pragma once

#include <string>
#include <string_view>

namespace vellmoor::content {

std::string BuildSetting(std::string_view key);

}  // namespace vellmoor::content
