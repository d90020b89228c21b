// The check every relative path of the application package and of a bundle passes before it is
// looked up: outside input (data files, scene names, URLs) must not reach outside the package.
//
// A valid path is non-empty, relative, '/'-separated, without empty, "." or ".." segments, at
// most MAX_LENGTH characters, and made of ASCII letters, digits and "_-." only.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

class PackagePath final {
public:
    static constexpr std::size_t MAX_LENGTH = 255;

    /// Whether path passes the check; nothing is logged.
    static bool IsValid(std::string_view path);
    /// Like IsValid, and logs "[component] Refused path ..." with the reason when it fails.
    static bool Check(std::string_view path, std::string_view component);
    /// Why path fails the check, or nullptr when it is valid.
    static const char* Problem(std::string_view path);
};

}  // namespace engine
