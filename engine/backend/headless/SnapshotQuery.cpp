/*
 * Evaluates one condition on a JSON snapshot and explains in words why it fails. Check drives the
 * rest: it refuses a malformed path or unknown operator, has Resolve walk the parsed steps to a
 * value, then reads the script's text according to the type found there and compares. An empty
 * optional means success in Check and PathError, but failure in the parsing helpers. No state is
 * kept, and Resolve's pointer leads into the caller's snapshot, so it lives no longer than that.
 */
#include "engine/backend/headless/SnapshotQuery.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Bracketed tells `[2]`, which can index a list, from the plain name `2`, which can only be an
// object's key.
struct Step final {
    std::string Key;
    bool Bracketed = false;
};

// Splits "a.b[2].c[-1]" into steps; nothing for a malformed path.
std::optional<std::vector<Step>> parsePath(std::string_view path) {
    std::vector<Step> steps;
    std::size_t i = 0;
    bool expectName = true;
    while (i < path.size()) {
        if (path[i] == '[') {
            const auto close = path.find(']', i);
            // The key ends at the first ']', so it may hold dots but no ']'; an empty `[]` is
            // malformed.
            if (close == std::string_view::npos || close == i + 1) return std::nullopt;
            steps.push_back({std::string(path.substr(i + 1, close - i - 1)), true});
            i = close + 1;
            expectName = false;
            if (i < path.size() && path[i] != '.' && path[i] != '[') return std::nullopt;
            if (i < path.size() && path[i] == '.') {
                ++i;
                expectName = true;
                if (i == path.size()) return std::nullopt;
            }
            continue;
        }
        if (!expectName) return std::nullopt;
        const auto end = path.find_first_of(".[", i);
        const std::string_view name = path.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        // A dot at the start, or two in a row as in `a..b`, leaves an empty name.
        if (name.empty()) return std::nullopt;
        steps.push_back({std::string(name), false});
        i = end == std::string_view::npos ? path.size() : end;
        expectName = false;
        if (i < path.size() && path[i] == '.') {
            ++i;
            expectName = true;
            if (i == path.size()) return std::nullopt;
        }
    }
    if (steps.empty()) return std::nullopt;
    return steps;
}

// The whole text must be the number: `2x` is refused, not read as 2.
std::optional<long> parseIndex(std::string_view text) {
    long value = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end) return std::nullopt;
    return value;
}

// from_chars also accepts `inf` and `nan`, which have no use in a comparison, so only finite
// values pass.
std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The tolerance is absolute up to 1 and relative above it: 1000000 and 1000001 differ by 1, within
// the 1.000001 allowed, and count as equal.
bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// The text of a script value as the JSON it stands for, given what it is compared with.
std::optional<json> readValue(const json& actual, std::string_view text) {
    // Quotes make a string whatever the path holds, so `"12"` does not equal the number 12. Quoted
    // text that is not valid JSON goes on to the rules below.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        json parsed = json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    if (actual.is_number()) {
        if (auto n = parseNumber(text)) return json(*n);
        return std::nullopt;
    }
    if (actual.is_boolean()) {
        if (text == "true") return json(true);
        if (text == "false") return json(false);
        return std::nullopt;
    }
    if (actual.is_string()) return json(std::string(text));
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// The tolerance covers only numbers compared directly; those inside a list or an object go through
// json's own ==.
bool sameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return nearlyEqual(a.get<double>(), b.get<double>());
    return a == b;
}

std::string shown(const json& value) {
    std::string text = value.dump();
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    return text;
}

}  // namespace

bool SnapshotQuery::IsOperator(std::string_view op) {
    for (std::string_view known : {"==", "!=", "<", "<=", ">", ">=", "contains", "absent"}) {
        if (op == known) return true;
    }
    return false;
}

std::optional<std::string> SnapshotQuery::PathError(std::string_view path) {
    if (parsePath(path)) return std::nullopt;
    return fmt::format("malformed path '{}'", path);
}

const json* SnapshotQuery::Resolve(const json& snapshot, std::string_view path) {
    auto steps = parsePath(path);
    if (!steps) return nullptr;
    const json* at = &snapshot;
    for (const Step& step : *steps) {
        if (at->is_object()) {
            auto it = at->find(step.Key);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array() && step.Bracketed) {
            auto index = parseIndex(step.Key);
            if (!index) return nullptr;
            const long size = static_cast<long>(at->size());
            // With 3 elements, -1 becomes 2, while -4 becomes -1 and is out of range.
            const long i = *index < 0 ? size + *index : *index;
            if (i < 0 || i >= size) return nullptr;
            at = &(*at)[static_cast<std::size_t>(i)];
        } else {
            return nullptr;
        }
    }
    // A null counts as missing, so `absent` holds for it.
    return at->is_null() ? nullptr : at;
}

std::optional<std::string> SnapshotQuery::Check(const json& snapshot, std::string_view path, std::string_view op,
                                                std::string_view value) {
    // Resolve answers nullptr for a malformed path too; reported here first, a mistyped path
    // cannot pass as `absent`.
    if (auto error = PathError(path)) return error;
    if (!IsOperator(op)) return fmt::format("unknown operator '{}'", op);
    const json* actual = Resolve(snapshot, path);
    if (op == "absent") {
        if (actual == nullptr) return std::nullopt;
        return fmt::format("{} is {}, expected absent", path, shown(*actual));
    }
    // From here on a missing value fails the condition whatever the operator, != included.
    if (actual == nullptr) return fmt::format("{} is absent", path);

    if (op == "contains") {
        if (actual->is_string()) {
            std::string needle(value);
            if (auto v = readValue(*actual, value); v && v->is_string()) needle = v->get<std::string>();
            if (actual->get<std::string>().find(needle) != std::string::npos) return std::nullopt;
        } else if (actual->is_array()) {
            for (const json& element : *actual) {
                // Read anew for each element, whose type decides the meaning: `1` matches the
                // number 1 as well as the string "1".
                auto v = readValue(element, value);
                if (v && sameValue(element, *v)) return std::nullopt;
            }
        } else if (actual->is_object()) {
            if (actual->contains(std::string(value))) return std::nullopt;
        } else {
            return fmt::format("{} is {}, which cannot contain anything", path, shown(*actual));
        }
        return fmt::format("{} is {}, which does not contain {}", path, shown(*actual), value);
    }

    auto expected = readValue(*actual, value);
    if (op == "==" || op == "!=") {
        // Text that cannot be read as the value's type counts as different: with 5 at the path,
        // `== abc` fails and `!= abc` holds.
        const bool same = expected && sameValue(*actual, *expected);
        if (same == (op == "==")) return std::nullopt;
        return fmt::format("{} is {}, expected {} {}", path, shown(*actual), op, value);
    }
    if (!actual->is_number()) return fmt::format("{} is {}, not a number", path, shown(*actual));
    if (!expected || !expected->is_number()) return fmt::format("'{}' is not a number", value);
    const double a = actual->get<double>();
    const double b = expected->get<double>();
    bool holds = false;
    // Near equality is taken out of < and > and added to <= and >=, so that they agree with ==:
    // 2.0000001 against 2 satisfies <= and >=, but neither < nor >.
    if (op == "<") holds = a < b && !nearlyEqual(a, b);
    if (op == "<=") holds = a < b || nearlyEqual(a, b);
    if (op == ">") holds = a > b && !nearlyEqual(a, b);
    if (op == ">=") holds = a > b || nearlyEqual(a, b);
    if (holds) return std::nullopt;
    return fmt::format("{} is {}, expected {} {}", path, shown(*actual), op, value);
}

}  // namespace engine
