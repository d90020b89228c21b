/*
 * Parses in two passes: BudgetCheck receives the parser's events and only counts, then the text is
 * parsed again into a document if the count stayed within the budget. A callback that returns
 * false stops the first pass, and NotJson tells a syntax error from an excess.
 */
#include "engine/io/BoundedJson.h"

#include "engine/log/Log.h"

#include <string>

namespace engine {
namespace {

// Counts what a document would hold without building it; stops at the first excess.
class BudgetCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit BudgetCheck(JsonBudget budget) : mBudget(budget) {}

    bool null() override { return element(); }
    bool boolean(bool) override { return element(); }
    bool number_integer(number_integer_t) override { return element(); }
    bool number_unsigned(number_unsigned_t) override { return element(); }
    bool number_float(number_float_t, const string_t&) override { return element(); }
    bool string(string_t&) override { return element(); }
    bool binary(binary_t&) override { return element(); }
    bool key(string_t&) override { return element(); }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // The message without the library's "[json.exception.parse_error.101] " tag.
        const std::string_view message = e.what();
        // The view points into the exception's own text; assigning to mParseError copies it before
        // the exception goes away. A message without the tag is kept whole.
        const std::size_t tag = message.find("] ");
        mParseError = tag == std::string_view::npos ? message : message.substr(tag + 2);
        mNotJson = true;
        return false;
    }

    bool NotJson() const { return mNotJson; }
    const std::string& ParseError() const { return mParseError; }
    const std::string& Excess() const { return mExcess; }

private:
    // Exactly MaxElements passes, the next one fails. Containers and keys count too: {"a":[1,2]}
    // costs five, for the object, the key, the array and two numbers.
    bool element() {
        if (++mElements <= mBudget.MaxElements) return true;
        mExcess = "more than " + std::to_string(mBudget.MaxElements) + " elements";
        return false;
    }
    bool open() {
        // With a limit of 64, the 64th nested container passes and the 65th is refused, before it
        // is counted as an element.
        if (++mDepth > mBudget.MaxDepth) {
            mExcess = "nested deeper than " + std::to_string(mBudget.MaxDepth) + " levels";
            return false;
        }
        return element();
    }
    bool close() {
        --mDepth;
        return true;
    }

    JsonBudget mBudget;
    std::size_t mDepth = 0;
    std::size_t mElements = 0;
    bool mNotJson = false;
    std::string mParseError;
    std::string mExcess;
};

}  // namespace

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string_view what, JsonBudget budget,
                                               std::string* notJson) {
    BudgetCheck check(budget);
    if (!nlohmann::json::sax_parse(text, &check)) {
        // The pass stops at whichever comes first, so text that exceeds the budget before its
        // syntax error is reported as over budget. notJson is left unwritten in that case.
        if (!check.NotJson()) {
            Log::Error("[Json] {} refused: {}", what, check.Excess());
        } else if (notJson != nullptr) {
            *notJson = check.ParseError();
        }
        return std::nullopt;
    }
    // No callback and no exceptions: a failure comes back as a discarded value.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

}  // namespace engine
