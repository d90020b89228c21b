/*
 * Checks the filling of numbered placeholders in text patterns, first with patterns that work and
 * then with malformed ones. TryFormat returns nothing for a malformed pattern, while Format
 * returns the pattern unchanged and logs an error, so a caller always has some text to show.
 */
#include "engine/core/TextFormat.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Args = std::vector<TextFormat::Arg>;

struct Case {
    const char* Pattern;
    Args Values;
    const char* Expected;
};

TEST(TextFormat, FillsPlaceholdersWithTheirFormats) {
    // D gives a least number of digits: 123 is not cut by D2, and the minus sign of -005 is not
    // counted. F without a number means two decimals and takes integers too. 2.25 is exact in
    // binary, so F1 meets a true tie, which goes to the even digit and gives 2.2.
    const std::vector<Case> cases = {
        {"Level {0}", {std::int64_t{12}}, "Level 12"},
        {"{0:D2}:{1:D2}", {std::int64_t{5}, std::int64_t{7}}, "05:07"},
        {"{0:D2}", {std::int64_t{123}}, "123"},
        {"{0:D3}", {std::int64_t{-5}}, "-005"},
        {"{1} before {0}", {std::string("b"), std::string("a")}, "a before b"},
        {"{0} and {0}", {std::int64_t{3}}, "3 and 3"},
        {"{0:F1}", {2.25}, "2.2"},
        {"{0:F}", {std::int64_t{3}}, "3.00"},
        {"{{literal}} {0}", {std::int64_t{1}}, "{literal} 1"},
        {"no placeholders", {}, "no placeholders"},
        {"x{0}", {0.5}, "x0.5"},
    };
    for (const auto& c : cases) {
        auto out = TextFormat::TryFormat(c.Pattern, c.Values);
        ASSERT_TRUE(out.has_value()) << c.Pattern;
        EXPECT_EQ(*out, c.Expected) << c.Pattern;
    }
}

TEST(TextFormat, MalformedPatternsAreReturnedAsTheyStandWithAnError) {
    // Expected stays empty because the loop below compares with the pattern itself.
    const std::vector<Case> cases = {
        {"Level {0", {std::int64_t{1}}, ""},
        {"Level 0}", {std::int64_t{1}}, ""},
        {"Level {1}", {std::int64_t{1}}, ""},
        {"Level {}", {std::int64_t{1}}, ""},
        {"Level {x}", {std::int64_t{1}}, ""},
        {"Level {0:}", {std::int64_t{1}}, ""},
        {"Level {0:Q2}", {std::int64_t{1}}, ""},
        {"Level {0:D2}", {std::string("a")}, ""},
        {"Level {0:D999}", {std::int64_t{1}}, ""},
        {"Level {123}", {std::int64_t{1}}, ""},
    };
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    for (const auto& c : cases) {
        EXPECT_FALSE(TextFormat::TryFormat(c.Pattern, c.Values).has_value()) << c.Pattern;
        EXPECT_EQ(TextFormat::Format(c.Pattern, c.Values), c.Pattern);
    }
    // The listener holds a reference to errors, so it has to be removed before that vector goes
    // out of scope.
    Log::RemoveListener(id);
    // One error for each pattern, although both functions were called with it.
    ASSERT_EQ(errors.size(), cases.size());
    EXPECT_EQ(errors.front().rfind("[TextFormat] ", 0), 0u);
}

}  // namespace
}  // namespace engine
