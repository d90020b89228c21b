/*
 * Implements the ordered parameter map on a plain vector of pairs. Lookups scan it from the front
 * and compare keys exactly, so "Level" and "level" are different keys until Normalise has run.
 * Serialisation walks the same vector and appends to the caller's string.
 */
#include "src/analytics/EventParams.h"

#include "engine/io/JsonText.h"
#include "engine/text/AsciiCase.h"

namespace vellmoor::analytics {
namespace {

// Expects a key that is already lower-cased.
bool keepsCase(std::string_view key) { return key == "receipt_encoded" || key == "receipt_number"; }

}  // namespace

EventParams::EventParams(std::initializer_list<Entry> entries) {
    mEntries.reserve(entries.size());
    // Goes through Set, so a key repeated in the list keeps its first position and takes its last
    // value.
    for (const auto& [key, value] : entries) Set(key, value);
}

void EventParams::Set(std::string key, EventValue value) {
    for (auto& entry : mEntries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    mEntries.emplace_back(std::move(key), std::move(value));
}

const EventValue* EventParams::Find(std::string_view key) const {
    for (const auto& entry : mEntries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void EventParams::Normalise() {
    for (auto& [key, value] : mEntries) {
        // The key comes first because keepsCase compares lower-case names: "Receipt_Number"
        // becomes "receipt_number", and its value is then left alone.
        engine::LowerAsciiInPlace(key);
        if (auto* text = std::get_if<std::string>(&value); text != nullptr && !keepsCase(key)) engine::LowerAsciiInPlace(*text);
    }
    // Two keys that differ only in case become one; the later value wins, as a re-set would.
    for (std::size_t i = mEntries.size(); i-- > 0;) {
        for (std::size_t j = 0; j < i; ++j) {
            if (mEntries[j].first == mEntries[i].first) {
                mEntries[j].second = std::move(mEntries[i].second);
                mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
}

void EventParams::AppendJson(std::string& out) const {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : mEntries) {
        if (!first) out += ',';
        first = false;
        engine::AppendJsonString(out, key);
        out += ':';
        AppendJsonValue(out, value);
    }
    out += '}';
}

std::string EventParams::ToJson() const {
    std::string out;
    AppendJson(out);
    return out;
}

void AppendJsonValue(std::string& out, const EventValue& value) {
    std::visit(
        [&out](const auto& v) {
            // Decimal is a struct, so its number is unwrapped here. In the JSON a price looks like
            // any other number.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Decimal>) {
                engine::AppendJsonNumber(out, v.Value);
            } else {
                engine::AppendJsonScalar(out, v);
            }
        },
        value);
}

}  // namespace vellmoor::analytics
