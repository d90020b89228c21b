/*
 * Parses a file twice: as written, so that an error is placed in the original text, and then
 * without its line feeds, which is the version the caller gets. Problems pile up in one list in
 * the order they are found.
 */
#include "tools/content/CheckedPackage.h"

#include "tools/content/JsonText.h"

#include <algorithm>

namespace vellmoor::content {

using nlohmann::json;

std::optional<json> CheckedPackage::Data(const std::string& file) {
    auto text = mPackage.ReadText(file);
    if (!text) return std::nullopt;
    std::string error;
    if (!ParseJson(*text, error)) {
        Fail(file, "not JSON: " + error);
        return std::nullopt;
    }
    // The game removes every line feed before mapping; check what it will see.
    std::string flat;
    for (char c : *text) {
        if (c != '\n') flat += c;
    }
    // With exceptions off, bad text gives a discarded value instead of a throw.
    json j = json::parse(flat, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

void CheckedPackage::Fail(const std::string& file, const std::string& message) {
    mProblems.push_back(file + ": " + message);
}

bool HasInteger(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer();
}

// The ranges are spelled out to admit ASCII only, whatever the locale: an accented letter in UTF-8
// fails on its first byte.
bool IsPlainName(const std::string& s) {
    return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

}  // namespace vellmoor::content
