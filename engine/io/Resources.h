// The application package: text resources and data assets addressed by a path without its
// extension ("platforms/android/GameConfig" is the file "platforms/android/GameConfig.json").
//
// In development the package is a folder of the source tree; installed, it is the application's
// package file (a zip) beside the binary. Paths are relative, '/'-separated and checked (PackagePath): an absolute path, a
// "..", a backslash, an empty segment or a character outside [A-Za-z0-9_.-] is refused with a
// logged error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IResources {
public:
    virtual ~IResources() = default;
    /// A text resource by path without extension (the ".json" file); nothing when missing.
    virtual std::optional<std::string> LoadText(std::string_view path) const = 0;
    /// A file of the package by its full relative path, extension included.
    virtual std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view path) const = 0;
    /// Where the package is: a folder or a zip file (the "application data path").
    virtual std::string Location() const = 0;
};

}  // namespace engine
