/*
 * Appends JSON strings and numbers to the end of a caller's buffer without building a document.
 * Strings go out as runs of plain ASCII, broken by escapes and by multi-byte sequences that are
 * validated before they are copied.
 */
#include "engine/io/JsonText.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace engine {
namespace {

/// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    // C0 and C1 could only start overlong forms, and F5 upward would pass U+10FFFF, so these are
    // refused like stray continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, min = 0x80, cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, min = 0x800, cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, min = 0x10000, cp = c & 0x07u;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    // The minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800. ED A0 80 decodes to
    // 0xD800, a surrogate, which UTF-8 may not carry.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

template <class F>
void appendFloating(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Keeping the type F matters: fmt prints the shortest digits that read back as the same F, so
    // 0.1f gives 0.1, not the longer digits of its double value.
    fmt::format_to(std::back_inserter(out), "{}", value);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain printable ASCII goes out in one piece; only the rest is looked at byte by byte.
        std::size_t run = i;
        while (run < text.size()) {
            const auto u = static_cast<unsigned char>(text[run]);
            if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\') break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i == text.size()) break;
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const std::size_t n = utf8Length(text, i);
            if (n == 0) {
                // Just one byte is skipped, so the text after it survives: E2 followed by "A"
                // gives U+FFFD and then "A".
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(u));
        }
        ++i;
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) { appendFloating(out, value); }
void AppendJsonNumber(std::string& out, float value) { appendFloating(out, value); }
void AppendJsonNumber(std::string& out, long long value) { fmt::format_to(std::back_inserter(out), "{}", value); }

}  // namespace engine
