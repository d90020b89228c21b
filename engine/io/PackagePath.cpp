/*
 * Decides whether a relative path may be used for a lookup. Problem does the whole check and
 * returns the first reason found as a static string; IsValid and Check are built on it, and Check
 * also logs.
 */
#include "engine/io/PackagePath.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

// Bytes from 0x80 up fail every range whether char is signed or not, so non-ASCII names are
// refused.
bool allowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

const char* PackagePath::Problem(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.size() > MAX_LENGTH) return "path too long";
    if (path.front() == '/') return "absolute path";
    std::size_t start = 0;
    // Using <= lets a trailing slash be seen: for "a/" start becomes 2, equal to the size, and the
    // empty last segment is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return "empty segment";
        if (segment == "." || segment == "..") return "relative segment";
        for (char c : segment) {
            if (c == '\\') return "backslash";
            if (!allowed(c)) return "character outside [A-Za-z0-9_.-]";
        }
        start = end + 1;
    }
    return nullptr;
}

bool PackagePath::IsValid(std::string_view path) { return Problem(path) == nullptr; }

bool PackagePath::Check(std::string_view path, std::string_view component) {
    const char* problem = Problem(path);
    if (problem == nullptr) return true;
    // The path is outside input: print it escaped and cut short.
    std::string shown;
    for (char c : path.substr(0, 80)) {
        // Where char is signed, bytes from 0x80 up are negative and take the escape branch too.
        if (c >= 0x20 && c < 0x7f) {
            shown.push_back(c);
        } else {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        }
    }
    Log::Error("[{}] Refused path \"{}\": {}", component, shown, problem);
    return false;
}

}  // namespace engine
