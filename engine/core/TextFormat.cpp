/*
 * Fills numbered placeholders in a pattern in one left-to-right pass. TryFormat copies literal
 * text, splits each placeholder into an index and an optional spec, and lets formatArg render the
 * argument; a failure at any step abandons the whole result. Format wraps it and falls back to the
 * raw pattern with a logged error.
 */
#include "engine/core/TextFormat.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

// Caps both zero padding and decimals: two digits could ask for 99, but formatArg refuses anything
// above 64.
constexpr int MAX_WIDTH = 64;

// Reads a decimal number of at most two digits: enough for argument indices and precisions,
// and small enough that a hostile pattern cannot ask for a huge padding.
std::optional<int> readSmallNumber(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::string> formatArg(const TextFormat::Arg& arg, std::string_view spec) {
    if (spec.empty()) {
        if (auto* i = std::get_if<std::int64_t>(&arg)) return fmt::format("{}", *i);
        if (auto* d = std::get_if<double>(&arg)) return fmt::format("{}", *d);
        return std::get<std::string>(arg);
    }
    const char kind = spec.front();
    // -1 marks a spec without digits, so that D0 or F0 stays distinct from plain D or F.
    std::optional<int> digits = spec.size() == 1 ? std::optional<int>(-1) : readSmallNumber(spec.substr(1));
    if (!digits || *digits > MAX_WIDTH) return std::nullopt;
    if (kind == 'D' || kind == 'd') {
        auto* i = std::get_if<std::int64_t>(&arg);
        if (i == nullptr) return std::nullopt;
        const int width = *digits < 0 ? 1 : *digits;
        // Negating in unsigned arithmetic also works for the smallest int64, whose positive
        // counterpart does not fit. With the sign written apart, D3 turns -5 into -005.
        const std::uint64_t magnitude = *i < 0 ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
        return fmt::format("{}{:0{}}", *i < 0 ? "-" : "", magnitude, width);
    }
    if (kind == 'F' || kind == 'f') {
        double value = 0.0;
        if (auto* d = std::get_if<double>(&arg)) {
            value = *d;
        } else if (auto* i = std::get_if<std::int64_t>(&arg)) {
            value = static_cast<double>(*i);
        } else {
            return std::nullopt;
        }
        return fmt::format("{:.{}f}", value, *digits < 0 ? 2 : *digits);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TextFormat::TryFormat(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The brace that ends a placeholder is consumed further down, so one met here must be half
        // of a literal pair.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view body = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = body.find(':');
        const std::optional<int> index = readSmallNumber(body.substr(0, colon));
        if (!index || static_cast<std::size_t>(*index) >= args.size()) return std::nullopt;
        const std::string_view spec = colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
        // {0:} is refused here, because formatArg would take the empty spec for no spec at all.
        if (colon != std::string_view::npos && spec.empty()) return std::nullopt;
        auto piece = formatArg(args[static_cast<std::size_t>(*index)], spec);
        if (!piece) return std::nullopt;
        out += *piece;
        // Resumes after the closing brace. Inserted text goes to out only, so braces inside an
        // argument are not parsed.
        i = close;
    }
    return out;
}

std::string TextFormat::Format(std::string_view pattern, std::span<const Arg> args) {
    if (auto out = TryFormat(pattern, args)) return std::move(*out);
    Log::Error("[TextFormat] malformed pattern or missing argument ({} given): {}", args.size(), pattern);
    return std::string(pattern);
}

}  // namespace engine
