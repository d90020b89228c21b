#include "engine/io/BoundedJson.h"

#include "engine/io/JsonRecord.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string deepObject(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

TEST(BoundedJson, RefusesTextsOverTheBudgetBeforeBuildingThem) {
    struct Case {
        const char* Name;
        std::string Text;
        JsonBudget Budget;
        bool Accepted;
        const char* Logged;  // nullptr: no log line
    };
    const JsonBudget normal;
    const JsonBudget small{64, 10};
    const Case cases[] = {
        {"64 levels", nested(64), normal, true, nullptr},
        {"65 levels", nested(65), normal, false, "nested deeper than 64 levels"},
        {"30 MB of nesting", nested(15'000'000), normal, false, "nested deeper than 64 levels"},
        {"a deep object", deepObject(100), normal, false, "nested deeper"},
        {"10 elements", R"({"a":[1,2,3],"b":{"c":null}})", small, true, nullptr},
        {"11 elements", R"({"a":[1,2,3],"b":{"c":null,"d":1}})", small, false, "more than 10 elements"},
        {"not JSON", "{\"a\":", normal, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::LogCapture log;
        const auto document = ParseBoundedJson(c.Text, "test.json", c.Budget);
        EXPECT_EQ(document.has_value(), c.Accepted);
        if (c.Logged != nullptr) {
            EXPECT_TRUE(log.Contains(std::string("[Json] test.json refused: ") + c.Logged));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST(BoundedJson, TheDefaultBudgetTakesALargeFlatDocument) {
    std::string text = "[";
    for (int i = 0; i < 50'000; ++i) text += "{\"k\":1},";
    text.back() = ']';
    const auto document = ParseBoundedJson(text, "big.json");
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->size(), 50'000u);

    std::string huge = "[";
    for (int i = 0; i < 300'000; ++i) huge += "{},";
    huge.back() = ']';
    EXPECT_FALSE(ParseBoundedJson(huge, "huge.json").has_value());
}

TEST(BoundedJson, DataFilesGoThroughTheBudget) {
    test::LogCapture log;
    EXPECT_FALSE(ParseRecordJson("{\"a\":" + nested(100) + "}", "LevelSettings_1_50").has_value());
    EXPECT_TRUE(log.Contains("[Json] LevelSettings_1_50 refused"));
    EXPECT_TRUE(log.Contains("[LevelsData::CreateFromJSON] Wrong json format!!!"));
}

}  // namespace
}  // namespace engine
