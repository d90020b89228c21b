#include "engine/io/JsonRecord.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Record {
    int Coins = -1;
    float Speed = 1.5f;
    std::string Name = "default";
    bool On = true;
    std::vector<int> Levels;
};

TEST(JsonRecordTest, KeysPresentOverwriteCompatibleFieldsOnly) {
    auto j = ParseRecordJson("{\"Coins\": 12.9,\n\"Speed\": 3, \"Name\": 5, \"On\": 0, \"Levels\": [1, 2], \"Extra\": {}}");
    ASSERT_TRUE(j.has_value());
    Record r;
    EXPECT_TRUE(ReadField(*j, "Coins", r.Coins));
    EXPECT_TRUE(ReadField(*j, "Speed", r.Speed));
    EXPECT_FALSE(ReadField(*j, "Name", r.Name));
    EXPECT_FALSE(ReadField(*j, "On", r.On));
    EXPECT_TRUE(ReadField(*j, "Levels", r.Levels));
    EXPECT_FALSE(ReadField(*j, "Missing", r.Coins));
    EXPECT_EQ(r.Coins, 12);
    EXPECT_EQ(r.Speed, 3.0f);
    EXPECT_EQ(r.Name, "default");
    EXPECT_TRUE(r.On);
    EXPECT_EQ(r.Levels, (std::vector<int>{1, 2}));
}

TEST(JsonRecordTest, NumbersOutOfTheFieldsRangeLeaveTheDefault) {
    for (const char* text : {"{\"v\": 1e300}", "{\"v\": -1e300}", "{\"v\": 4294967296}", "{\"v\": -2147483649}",
                             "{\"v\": 18446744073709551615}", "{\"v\": 2147483648.0}"}) {
        auto j = ParseRecordJson(text);
        ASSERT_TRUE(j.has_value()) << text;
        int field = 7;
        EXPECT_FALSE(ReadField(*j, "v", field)) << text;
        EXPECT_EQ(field, 7) << text;
    }
    float f = 1.0f;
    EXPECT_FALSE(ReadField(*ParseRecordJson("{\"v\": 1e300}"), "v", f));
    std::vector<int> list{9};
    EXPECT_FALSE(ReadField(*ParseRecordJson("{\"v\": [1, 1e300]}"), "v", list));
    EXPECT_FALSE(ReadField(*ParseRecordJson("{\"v\": [1, \"2\"]}"), "v", list));
    EXPECT_EQ(list, std::vector<int>{9});
    int lowest = 0;
    EXPECT_TRUE(ReadField(*ParseRecordJson("{\"v\": -2147483648}"), "v", lowest));
    EXPECT_EQ(lowest, std::numeric_limits<int>::min());
}

TEST(JsonRecordTest, TextThatIsNoObjectYieldsNothing) {
    for (const char* text : {"", "[1]", "\"s\"", "{\"a\":", "{\"a\": 1} trailing", "nul"}) {
        EXPECT_FALSE(ParseRecordJson(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine
