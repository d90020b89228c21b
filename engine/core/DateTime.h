// Dates as tick counts and time spans, the one place where saved dates are converted.
//
// A tick is 100 ns; a DateTime counts ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
// Whether a value is UTC or local time is the caller's knowledge: saved dates are UTC unless a
// key says otherwise. Saved dates are stored as the decimal string of their tick count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan final {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : mTicks(ticks) {}
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<std::int64_t>(s * TICKS_PER_SECOND)); }
    static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
    static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

    constexpr std::int64_t Ticks() const { return mTicks; }
    constexpr double TotalSeconds() const { return static_cast<double>(mTicks) / TICKS_PER_SECOND; }
    constexpr double TotalMinutes() const { return static_cast<double>(mTicks) / TICKS_PER_MINUTE; }
    constexpr double TotalHours() const { return static_cast<double>(mTicks) / TICKS_PER_HOUR; }
    constexpr double TotalDays() const { return static_cast<double>(mTicks) / TICKS_PER_DAY; }
    /// Whole components, truncated toward zero like the ones of a .NET time span.
    constexpr int Days() const { return static_cast<int>(mTicks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>((mTicks / TICKS_PER_HOUR) % 24); }
    constexpr int Minutes() const { return static_cast<int>((mTicks / TICKS_PER_MINUTE) % 60); }
    constexpr int Seconds() const { return static_cast<int>((mTicks / TICKS_PER_SECOND) % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(mTicks + o.mTicks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(mTicks - o.mTicks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-mTicks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "MM:SS" with the hours dropped ("{0:D2}:{1:D2}" of minutes and seconds).
    std::string FormatMinutesSeconds() const;
    /// "M:SS" ("{0:D1}:{1:D2}" of the total minutes and seconds).
    std::string FormatShortMinutesSeconds() const;
    /// "HH:MM:SS" ("{0:D2}:{1:D2}:{2:D2}" of hours including whole days, minutes, seconds).
    std::string FormatHoursMinutesSeconds() const;

private:
    std::int64_t mTicks = 0;
};

class DateTime final {
public:
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : mTicks(ticks) {}
    /// From a calendar date and time of day; out-of-range fields are not checked.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromUnixSeconds(double s) {
        return DateTime(UNIX_EPOCH_TICKS + static_cast<std::int64_t>(s * TimeSpan::TICKS_PER_SECOND));
    }
    /// The decimal tick count as saved; nothing for text that is not a valid tick count.
    static std::optional<DateTime> ParseTicks(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS[.fff]Z" or with an offset "±HH:MM" (converted to UTC).
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    constexpr std::int64_t Ticks() const { return mTicks; }
    constexpr double ToUnixSeconds() const {
        return static_cast<double>(mTicks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
    }
    std::string ToTicksString() const { return std::to_string(mTicks); }
    /// "YYYY-MM-DDTHH:MM:SSZ" (whole seconds).
    std::string ToIso8601() const;

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return static_cast<int>((mTicks / TimeSpan::TICKS_PER_HOUR) % 24); }
    constexpr int Minute() const { return static_cast<int>((mTicks / TimeSpan::TICKS_PER_MINUTE) % 60); }
    constexpr int Second() const { return static_cast<int>((mTicks / TimeSpan::TICKS_PER_SECOND) % 60); }
    /// 0 = Sunday … 6 = Saturday.
    constexpr int DayOfWeek() const { return static_cast<int>((mTicks / TimeSpan::TICKS_PER_DAY + 1) % 7); }
    /// Midnight of the same day.
    constexpr DateTime Date() const { return DateTime(mTicks - mTicks % TimeSpan::TICKS_PER_DAY); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(mTicks % TimeSpan::TICKS_PER_DAY); }

    constexpr DateTime operator+(TimeSpan s) const { return DateTime(mTicks + s.Ticks()); }
    constexpr DateTime operator-(TimeSpan s) const { return DateTime(mTicks - s.Ticks()); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(mTicks - o.mTicks); }
    DateTime AddSeconds(double s) const { return *this + TimeSpan::FromSeconds(s); }
    DateTime AddMinutes(double m) const { return *this + TimeSpan::FromMinutes(m); }
    DateTime AddDays(double d) const { return *this + TimeSpan::FromDays(d); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t mTicks = 0;
};

}  // namespace engine
