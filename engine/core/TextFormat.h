// Composite formatting of the game's text patterns: "{0}", "{1:D2}", "{0:F1}", with "{{" and
// "}}" for literal braces.
//
// Texts come from data files that translators edit, so a pattern is outside input: a
// placeholder that is malformed, names a missing argument or has an unknown format never
// throws. TryFormat reports it as nothing; Format logs "[TextFormat] ..." and returns the
// pattern as it stands, so the player sees the raw text rather than a crash or a blank label.
//
// Formats: none (integers in decimal, reals in their shortest round-trip form), "D" or "Dn"
// (an integer padded with zeros to n digits, the sign in front), "F" or "Fn" (a real with n
// decimals, default 2, rounded as printf rounds).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class TextFormat final {
public:
    using Arg = std::variant<std::int64_t, double, std::string>;

    /// The filled pattern, or nothing when a placeholder is malformed.
    static std::optional<std::string> TryFormat(std::string_view pattern, std::span<const Arg> args);
    /// The filled pattern; a malformed one is returned unchanged and an error is logged.
    static std::string Format(std::string_view pattern, std::span<const Arg> args);
    static std::string Format(std::string_view pattern, std::initializer_list<Arg> args) {
        return Format(pattern, std::span<const Arg>(args.begin(), args.size()));
    }
};

}  // namespace engine
