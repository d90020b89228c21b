// The arguments of one harness command, with readers that throw SimError for a value of the
// wrong kind. The same readers check a script when it is read and fetch values when it runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SimArgs final {
public:
    /// One year: far beyond any scripted wait, far below what frame and tick counts can hold.
    static constexpr double MAX_SECONDS = 365.0 * 24 * 3600;

    SimArgs() = default;
    explicit SimArgs(std::vector<std::string> values) : mValues(std::move(values)) {}

    std::size_t Size() const { return mValues.size(); }
    bool Has(std::size_t index) const { return index < mValues.size(); }
    const std::string& Text(std::size_t index) const;
    /// A whole number in the int range.
    int Int(std::size_t index) const;
    /// A finite number.
    double Number(std::size_t index) const;
    /// A finite number that is not negative.
    double NonNegative(std::size_t index) const;
    /// A span of time in seconds, neither negative nor longer than MAX_SECONDS, so that frame
    /// counts derived from it stay in range.
    double Seconds(std::size_t index) const;
    /// A span of time in seconds either way, at most MAX_SECONDS long.
    double SignedSeconds(std::size_t index) const;
    /// A whole number of at least 1.
    int Positive(std::size_t index) const;
    /// One of the given words.
    const std::string& Choice(std::size_t index, std::initializer_list<std::string_view> words) const;
    const std::vector<std::string>& Values() const { return mValues; }

private:
    std::vector<std::string> mValues;
};

}  // namespace engine
