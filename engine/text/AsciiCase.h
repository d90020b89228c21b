// Lower-casing of names, keys and file names: only A–Z change, whatever the process's locale, so
// UTF-8 sequences and other bytes come through as they are.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline void LowerAsciiInPlace(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

inline std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    LowerAsciiInPlace(out);
    return out;
}

}  // namespace engine
