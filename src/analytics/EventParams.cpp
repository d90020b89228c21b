#include "src/analytics/EventParams.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vellmoor::analytics {
namespace {

void lowerInPlace(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

bool keepsCase(std::string_view key) { return key == "receipt_encoded" || key == "receipt_number"; }

template <class F>
void appendFloating(std::string& out, F value) {
    // JSON has no NaN or infinity; such a value is written as null rather than break the line.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    fmt::format_to(std::back_inserter(out), "{}", value);
}

}  // namespace

EventParams::EventParams(std::initializer_list<Entry> entries) {
    mEntries.reserve(entries.size());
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
        lowerInPlace(key);
        if (auto* text = std::get_if<std::string>(&value); text != nullptr && !keepsCase(key)) lowerInPlace(*text);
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
        AppendJsonString(out, key);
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

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    lowerInPlace(out);
    return out;
}

void AppendJsonValue(std::string& out, const EventValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendJsonString(out, v);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                appendFloating(out, v.Value);
            } else if constexpr (std::is_floating_point_v<T>) {
                appendFloating(out, v);
            } else {
                fmt::format_to(std::back_inserter(out), "{}", v);
            }
        },
        value);
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace vellmoor::analytics
