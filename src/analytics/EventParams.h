// The parameter map of a game event: text keys with typed values, kept in the order the keys
// were added, because that order is what the analytics dashboards and the log show.
//
// Setting a key that is already present replaces its value in place. The map serialises itself
// as a JSON object without any JSON library, so queueing and logging an event stays cheap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vellmoor::analytics {

/// A decimal amount (prices); kept apart from double so that sinks can tell a price from a ratio.
struct Decimal final {
    double Value = 0.0;
    bool operator==(const Decimal&) const = default;
};

using EventValue = std::variant<std::int32_t, std::int64_t, bool, float, double, Decimal, std::string>;

class EventParams final {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventParams() = default;
    EventParams(std::initializer_list<Entry> entries);

    void Set(std::string key, EventValue value);
    /// The value of key, or nullptr.
    const EventValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Empty() const { return mEntries.empty(); }
    std::size_t Size() const { return mEntries.size(); }
    void Reserve(std::size_t n) { mEntries.reserve(n); }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    /// Lower-cases every key and every text value, except the values of "receipt_encoded" and
    /// "receipt_number", which are receipts and must keep their case. Lower-casing is ASCII only.
    void Normalise();

    /// Appends the JSON object ({"key":value,...}) to out.
    void AppendJson(std::string& out) const;
    std::string ToJson() const;

    bool operator==(const EventParams&) const = default;

private:
    std::vector<Entry> mEntries;
};

/// Appends value as a JSON value (numbers, true/false, escaped strings).
void AppendJsonValue(std::string& out, const EventValue& value);

}  // namespace vellmoor::analytics
