/*
 * Reads a command's arguments by position and turns bad input into a SimError that quotes the
 * text. The stricter readers build on the plainer ones, all of them starting from Text.
 */
#include "engine/backend/headless/SimArgs.h"

#include "engine/backend/headless/SimError.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {

const std::string& SimArgs::Text(std::size_t index) const {
    // Positions count from 0 in code but from 1 in the message: a missing index 0 is "argument 1".
    if (index >= mValues.size()) throw SimError(fmt::format("argument {} is missing", index + 1));
    return mValues[index];
}

int SimArgs::Int(std::size_t index) const {
    const std::string& text = Text(index);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12abc" parses as 12 but stops at the a, so it is refused,
    // as are an empty text and a value too large for int.
    if (ec != std::errc() || p != end) throw SimError(fmt::format("'{}' is not a whole number", text));
    return value;
}

double SimArgs::Number(std::size_t index) const {
    const std::string& text = Text(index);
    double value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || p != end || !std::isfinite(value)) throw SimError(fmt::format("'{}' is not a number", text));
    return value;
}

double SimArgs::NonNegative(std::size_t index) const {
    const double value = Number(index);
    if (value < 0) throw SimError(fmt::format("'{}' is negative", Text(index)));
    return value;
}

double SimArgs::Seconds(std::size_t index) const {
    // Called for its check alone; the value returned comes from SignedSeconds, which adds the
    // upper limit.
    NonNegative(index);
    return SignedSeconds(index);
}

double SimArgs::SignedSeconds(std::size_t index) const {
    const double value = Number(index);
    if (std::abs(value) > MAX_SECONDS) throw SimError(fmt::format("'{}' seconds is more than a year", Text(index)));
    return value;
}

int SimArgs::Positive(std::size_t index) const {
    const int value = Int(index);
    if (value < 1) throw SimError(fmt::format("'{}' is not at least 1", Text(index)));
    return value;
}

// Matches exactly, case included, and returns the stored argument, not the word from the list.
const std::string& SimArgs::Choice(std::size_t index, std::initializer_list<std::string_view> words) const {
    const std::string& text = Text(index);
    for (std::string_view word : words) {
        if (text == word) return text;
    }
    throw SimError(fmt::format("'{}' is not one of: {}", text, fmt::join(words, ", ")));
}

}  // namespace engine
