/*
 * Converts between tick counts, calendar dates and text. FromParts reaches day numbers through
 * daysFromCivil, and Year, Month and Day come back through its inverse, civilFromDays. Both count
 * years from 1 March internally, which puts the leap day at the end of a year. The parsers return
 * nothing unless they consume the whole text.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

// Days since 0001-01-01 for a proleptic Gregorian date (after H. Hinnant's civil algorithms).
std::int64_t daysFromCivil(int y, int m, int d) {
    // January and February count as months 10 and 11 of the year before.
    y -= m <= 2 ? 1 : 0;
    // The - 399 makes the division round down for negative years: -1 falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: that day gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01, era is 0 and doe 306, so the sum is 306 - 719468, and adding 719162 gives
    // day 0.
    const std::int64_t daysFromUnixEpoch = era * 146097 + doe - 719468;
    return daysFromUnixEpoch + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

struct Civil {
    int Year, Month, Day;
};

Civil civilFromDays(std::int64_t days) {
    // Moves day 0 to 0000-03-01, so 0001-01-01 becomes 306.
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing. Without the last term, day 146096, the leap day
    // that closes an era, would give year 400 instead of 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Day 306 gives 1532 / 153 = 10, which is January, and the next line then gives day 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

// Succeeds only if the number fills exactly len characters: "1x" and " 5" fail. out may be written
// even on failure.
bool readInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) return false;
    auto first = text.data() + pos;
    auto [ptr, ec] = std::from_chars(first, first + len, out);
    return ec == std::errc() && ptr == first + len;
}

}  // namespace

// The sign is dropped in all three formats. 3,725 seconds gives "02:05" here, "62:05" in the short
// form and "01:02:05" with hours.
std::string TimeSpan::FormatMinutesSeconds() const {
    return fmt::format("{:02}:{:02}", std::abs(Minutes()), std::abs(Seconds()));
}

std::string TimeSpan::FormatShortMinutesSeconds() const {
    const auto totalMinutes = static_cast<int>(mTicks / TICKS_PER_MINUTE);
    return fmt::format("{:01}:{:02}", std::abs(totalMinutes), std::abs(Seconds()));
}

std::string TimeSpan::FormatHoursMinutesSeconds() const {
    const auto totalHours = static_cast<int>(mTicks / TICKS_PER_HOUR);
    return fmt::format("{:02}:{:02}:{:02}", std::abs(totalHours), std::abs(Minutes()), std::abs(Seconds()));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = daysFromCivil(year, month, day);
    return DateTime(days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
                    minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Empty text, a leading plus sign and trailing characters are refused too.
    if (ec != std::errc() || ptr != text.data() + text.size() || ticks < 0 || ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    int y, mo, d, h, mi, s;
    // The length test comes first because the others index up to position 16.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    if (!readInt(text, 0, 4, y) || !readInt(text, 5, 2, mo) || !readInt(text, 8, 2, d) ||
        !readInt(text, 11, 2, h) || !readInt(text, 14, 2, mi) || !readInt(text, 17, 2, s)) {
        return std::nullopt;
    }
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    std::size_t pos = 19;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        // Each digit is worth a tenth of the one before: ".25" gives 2,000,000 + 500,000 ticks.
        // After seven digits scale is 0, so further ones are read but add nothing.
        std::int64_t scale = TimeSpan::TICKS_PER_SECOND;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            scale /= 10;
            fraction += (text[pos] - '0') * scale;
            ++pos;
        }
    }
    // Stays 0 when the text has no zone, which is then read as UTC.
    std::int64_t offsetTicks = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        int oh, om;
        if (!readInt(text, pos + 1, 2, oh) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
            !readInt(text, pos + 4, 2, om)) {
            return std::nullopt;
        }
        offsetTicks = (oh * TimeSpan::TICKS_PER_HOUR + om * TimeSpan::TICKS_PER_MINUTE) * (text[pos] == '-' ? -1 : 1);
        pos += 6;
    }
    if (pos != text.size()) return std::nullopt;
    // The offset is subtracted to reach UTC: 12:00+02:00 becomes 10:00.
    return DateTime(FromParts(y, mo, d, h, mi, s).Ticks() + fraction - offsetTicks);
}

// Cuts the fraction of a second; ToTicksString keeps the exact value.
std::string DateTime::ToIso8601() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), Hour(), Minute(), Second());
}

// Year, Month and Day each repeat the whole conversion.
int DateTime::Year() const { return civilFromDays(mTicks / TimeSpan::TICKS_PER_DAY).Year; }
int DateTime::Month() const { return civilFromDays(mTicks / TimeSpan::TICKS_PER_DAY).Month; }
int DateTime::Day() const { return civilFromDays(mTicks / TimeSpan::TICKS_PER_DAY).Day; }

}  // namespace engine
