// Text resources of the application package for the game's data files. Answers nothing when the
// resource is missing, and also when the World has no package service (a composition or test
// that loads no data), so callers have one failure path to handle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmoor::shop {

std::optional<std::string> LoadPackageText(std::string_view path);

}  // namespace vellmoor::shop
