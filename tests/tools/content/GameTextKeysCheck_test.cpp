/*
 * Damages one string table at a time in a copy of the package and checks that the key check
 * reports exactly that fault. Each case first confirms that the untouched copy gives no reports,
 * so what appears afterwards comes from the edit.
 */
#include "tools/content/GameTextKeysCheck.h"

#include "tests/tools/support/PackageCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vellmoor::content {
namespace {

using nlohmann::json;
using testing::PackageCopy;

// A key that is not in the table changes nothing; the case then fails because the expected report
// does not appear.
void setText(json& table, const std::string& key, const std::string& value) {
    for (json& entry : table["Keys"]) {
        if (entry["key"] == key) entry["value"] = value;
    }
}

void removeKey(json& table, const std::string& key) {
    auto& keys = table["Keys"];
    keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const json& e) { return e["key"] == key; }), keys.end());
}

// One case: the table file to edit, the edit itself and the full text of the single report
// expected.
struct Fault {
    const char* Name;
    const char* File;
    std::function<void(json&)> Break;
    const char* Expected;
};

TEST(GameTextKeysCheck, ReportsEachKeyTheGameShowsThatATableGetsWrong) {
    const Fault faults[] = {
        {"a button's text", "loca/de.json", [](json& t) { removeKey(t, "key_close_btn"); },
         "loca/de.json: key \"key_close_btn\" that the game shows is missing"},
        {"one plural form", "loca/ru.json", [](json& t) { removeKey(t, "key_bombscreen_helpdescr_2"); },
         "loca/ru.json: key \"key_bombscreen_helpdescr_2\" that the game shows is missing"},
        {"the count left out", "loca/en.json", [](json& t) { setText(t, "key_addtimescreen_helpdescr_3", "More time"); },
         "loca/en.json: key \"key_addtimescreen_helpdescr_3\" must carry \"{0}\""},
        {"a placeholder nobody fills", "loca/ru.json", [](json& t) { setText(t, "key_ok_btn", "ОК {0}"); },
         "loca/ru.json: key \"key_ok_btn\" must not carry \"{0}\""},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        // A fresh copy per case keeps earlier damage out of later reports.
        PackageCopy copy;
        {
            std::string error;
            auto package = Package::Open(copy.Path(), error);
            ASSERT_TRUE(package) << error;
            EXPECT_TRUE(GameTextKeysCheck::Run(*package).empty()) << "the shipped tables hold every key";
        }
        copy.EditJson(fault.File, fault.Break);
        std::string error;
        // The package is opened again after the edit, so the check runs on the changed table.
        auto package = Package::Open(copy.Path(), error);
        ASSERT_TRUE(package) << error;
        // Comparing the whole list also fails on additional or repeated reports.
        EXPECT_EQ(GameTextKeysCheck::Run(*package), std::vector<std::string>{fault.Expected});
    }
}

}  // namespace
}  // namespace vellmoor::content
