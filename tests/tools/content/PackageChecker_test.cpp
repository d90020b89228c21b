/*
 * Breaks copies of the shipped package in one way at a time and compares what the checker then
 * reports with the line expected for that fault. The unbroken package must give no lines, which is
 * what lets a reported line be put down to the edit. A table of faults drives a parameterised
 * test: each row's edit changes a fresh PackageCopy, check() opens and checks it, and the lines
 * are searched for the expected text. Text tables have a stricter test that compares the whole
 * report. Entry names that leave a packed package are tested on an archive built in the test.
 */
#include "tools/content/PackageChecker.h"

#include "tests/tools/support/PackageCopy.h"
#include "tools/content/Archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

namespace vellmoor::content {
namespace {

using nlohmann::json;
using testing::PackageCopy;

const std::string WINDOW_1 = "platforms/android/diffs/LevelSettings_1_50.json";
const std::string BASE = "platforms/android/diffs/LevelSettingsBase.json";

// Uses EXPECT because ASSERT needs a function that returns void. A package that does not open
// fails the test here and gives an empty list, which is no sign of a sound package.
std::vector<std::string> check(const PackageCopy& copy) {
    std::string error;
    auto package = Package::Open(copy.Path(), error);
    EXPECT_TRUE(package) << error;
    return package ? PackageChecker(*package).Run() : std::vector<std::string>{};
}

// Finds a row by its "lvl" and returns a reference, so that assigning to a field changes the table
// itself. A level that is absent throws, which keeps a fault from silently changing nothing. The
// search uses the value the row holds now: once level 3 is renumbered to 77, row(t, 3) no longer
// finds it.
json& row(json& table, int level) {
    for (json& r : table["LevelsDiff"]) {
        if (r["lvl"] == level) return r;
    }
    throw std::runtime_error("no level " + std::to_string(level));
}

// Rewrites the entries of a scene's bundle.
void editBundle(const PackageCopy& copy, const std::string& scene, const std::function<void(std::vector<Archive::Entry>&)>& edit) {
    // The scene is given as the bundle's file name, "kitchen", and not as the scene name "Kitchen"
    // that EditScene takes.
    const std::string path = "bundles/crimescenes/" + scene;
    auto bytes = ReadFileBytes(copy.Path() + "/" + path);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(bytes) << path;
    std::string error;
    auto entries = Archive::Read(*bytes, error);
    ASSERT_TRUE(entries) << error;
    // The edit gets the raw entries, so it can add one or put text into scene.json that is not
    // JSON. EditScene cannot, since it parses and serialises the scene.
    edit(*entries);
    auto zip = Archive::Write(*entries);
    ASSERT_TRUE(zip);
    copy.Write(path, std::string(zip->begin(), zip->end()));
}

// Moves the kitchen's first item to (x, y) under a name the fault's line can quote.
void moveProbe(const PackageCopy& copy, int x, int y) {
    // The new name ends in _item01_diff1_layout_1, the suffix by which the checker's messages name
    // a pool, and is fixed so that the expected line does not depend on the shipped item's name.
    copy.EditScene("Kitchen", [&](json& s) {
        json& item = s["HiddenItems"][0];
        item["ObjectName"] = "kitchen_probe_item01_diff1_layout_1";
        item["Position"] = {x, y};
    });
}

void setText(json& table, const std::string& key, const std::string& value) {
    for (json& entry : table["Keys"]) {
        if (entry["key"] == key) entry["value"] = value;
    }
}

void removeKey(json& table, const std::string& key) {
    auto& keys = table["Keys"];
    keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const json& e) { return e["key"] == key; }), keys.end());
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The baseline of the tests on a broken copy. The text tests compare the whole report, so a
// problem in the shipped package itself would fail them too.
TEST(PackageCheckerTest, ShippedPackageIsSound) {
    PackageCopy copy;
    auto problems = check(copy);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// One row of the table. Name also becomes part of the test's name, Break damages a fresh copy, and
// Expected is matched as a substring, so it may leave out the folder or the end of a line.
struct Fault {
    const char* Name;
    std::function<void(const PackageCopy&)> Break;
    const char* Expected;  // a line holding exactly this is reported
};

// Row numbers in the expected lines agree with the level numbers because the shipped rows used
// here stand in level order, so changing the shipped levels can change these lines. The scene
// sizes show two separate limits: 2048 × 1536 is 1.33 times as wide as tall, below 1.8, while 5120
// × 1536 is wide enough at 3.33 but exceeds 4096 pixels.
const Fault FAULTS[] = {
    {"level missing from its window",
     [](const PackageCopy& c) {
         c.EditJson(WINDOW_1, [](json& t) {
             auto& rows = t["LevelsDiff"];
             // Takes out the whole row, not just its number, so window 1..50 has a gap at 7 and no
             // duplicate.
             rows.erase(std::remove_if(rows.begin(), rows.end(), [](const json& r) { return r["lvl"] == 7; }), rows.end());
         });
     },
     "platforms/android/diffs/LevelSettings_1_50.json: level 7 is missing"},
    {"level of another window",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 3)["lvl"] = 77; }); },
     "LevelSettings_1_50.json: row 3 (level 77): level outside this window's 1..50"},
    {"level given twice",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 4)["lvl"] = 2; }); },
     "LevelSettings_1_50.json: row 4 (level 2): level 2 already given in row 2"},
    {"window file missing",
     [](const PackageCopy& c) { c.Remove("platforms/android/diffs/LevelSettings_101_150.json"); },
     "platforms/android/diffs/LevelSettings_101_150.json: missing, or not an object"},
    {"scene without a bundle",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 5)["scene"] = "Cellar"; }); },
     "LevelSettings_1_50.json: row 5 (level 5): scene \"Cellar\": bundles/crimescenes/cellar: no such bundle"},
    {"scene name that is a path",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 5)["scene"] = "../kitchen"; }); },
     "row 5 (level 5): scene name \"../kitchen\" is not a plain name"},
    {"unknown mode",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 15)["mode"] = "Bomb"; }); },
     "row 15 (level 15): mode \"Bomb\" is not standart, bomb or silhouette"},
    {"empty pool",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 8)["layout"] = 7; }); },
     "items in pool _item01_diff1_layout_7"},
    {"silhouette level without a silhouette set",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 10)["diff"] = 3; }); },
     "row 10 (level 10): silhouette level, but scene"},
    {"bomb index beyond the eligible items",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 15)["bombindx"] = 3; }); },
     "row 15 (level 15): bombindx 3 must be -1 or below the 3 items that can carry the bomb"},
    {"tutorial item not in the pool",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 1)["tutorItem"] = "Unicorn"; }); },
     "row 1 (level 1): \"tutorItem\" \"Unicorn\" is not an item of pool"},
    {"pool larger than the search list",
     [](const PackageCopy& c) {
         c.EditScene("Kitchen", [](json& s) {
             // Renames two items of the diff2 pool into the diff1 pool. That pool holds 4 items as
             // shipped, so it grows to 6, one more than the 5 slots.
             int moved = 0;
             for (json& item : s["HiddenItems"]) {
                 std::string name = item["ObjectName"];
                 auto at = name.find("_item01_diff2_layout_1");
                 // The counter is only raised for a name that matches, because && skips it
                 // otherwise; without that the first two items of any pool would use it up.
                 if (at != std::string::npos && moved++ < 2) item["ObjectName"] = name.substr(0, at) + "_item01_diff1_layout_1";
             }
         });
     },
     "more than the 5 slots of the search list"},
    {"broken bundle",
     [](const PackageCopy& c) { c.Write("bundles/crimescenes/attic", "not a zip"); },
     "scene \"Attic\": bundles/crimescenes/attic: not a zip archive"},
    {"empty base table",
     [](const PackageCopy& c) { c.EditJson(BASE, [](json& b) { b["SceneNames"] = json::array(); }); },
     "LevelSettingsBase.json: \"SceneNames\" must be a non-empty array"},
    {"base table without silhouette pairs",
     [](const PackageCopy& c) {
         c.EditJson(BASE, [](json& b) {
             // Clears every pair, since a single one left at 1 would satisfy the rule. The list of
             // modes still asks for silhouettes.
             for (json& d : b["Diffs"]) d["silhouette"] = 0;
         });
     },
     "LevelSettingsBase.json: a silhouette mode is listed but no pair of \"Diffs\" has \"silhouette\": 1"},
    {"placeholders differ between languages",
     [](const PackageCopy& c) {
         c.EditJson("loca/de.json", [](json& t) {
             for (json& k : t["Keys"]) {
                 if (k["key"] == "key_push_descr_1") k["value"] = "Komm zurück";
             }
         });
     },
     "loca/de.json: key \"key_push_descr_1\" has placeholders \"\", loca/en.json has \"%level%\""},
    {"two default locales",
     [](const PackageCopy& c) { c.EditJson("loca/lang_ids.json", [](json& t) { t["IDS"][1]["is_default"] = 1; }); },
     "loca/lang_ids.json: exactly one entry must have \"is_default\": 1, found 2"},
    {"refill widget without its item",
     [](const PackageCopy& c) { c.EditJson("shop/purchase_items.json", [](json& s) { s["LocalItems"][2]["id"] = 30; }); },
     "shop/purchase_items.json: LocalItems: no item with id 3 for its widget"},
    {"shop item of the wrong kind",
     [](const PackageCopy& c) { c.EditJson("shop/purchase_items.json", [](json& s) { s["StoreItems"][3]["type"] = "video"; }); },
     "shop/purchase_items.json: StoreItems: item 104 must be \"ad\" for its widget"},
    {"configuration key missing",
     [](const PackageCopy& c) { c.EditJson("platforms/android/GameConfig.json", [](json& g) { g.erase("ComboScale_C"); }); },
     "platforms/android/GameConfig.json: \"ComboScale_C\" is missing"},
    {"configuration value of the wrong type",
     [](const PackageCopy& c) { c.EditJson("platforms/android/GameConfig.json", [](json& g) { g["ModesTime"]["bomb_time"] = "150"; }); },
     "platforms/android/GameConfig.json: ModesTime.\"bomb_time\" must be an integer"},
    {"configuration that is not JSON",
     [](const PackageCopy& c) { c.Write("platforms/android/GameConfig.json", "{ \"RatePopupShowLevel\": "); },
     "platforms/android/GameConfig.json: missing or not a JSON object"},
    {"data file that is not JSON, at its line and column",
     [](const PackageCopy& c) { c.Write("platforms/android/GameConfig.json", "{\n  \"RatePopupShowLevel\": 3,\n  oops\n}"); },
     "platforms/android/GameConfig.json: not JSON: line 3, column 3: "},
    {"scene template that is not JSON, at its line and column",
     [](const PackageCopy& c) {
         editBundle(c, "kitchen", [](std::vector<Archive::Entry>& entries) {
             // The third line is a blank followed by ], so the parser stops at column 2. The first
             // entry of a bundle is its scene.json.
             const std::string text = "{\n \"Format\": 1,\n ]";
             entries.front().second.assign(text.begin(), text.end());
         });
     },
     "bundles/crimescenes/kitchen: scene.json: line 3, column 2: "},
    {"bundle entry outside the bundle",
     [](const PackageCopy& c) {
         editBundle(c, "kitchen", [](std::vector<Archive::Entry>& entries) { entries.emplace_back("../../evil", std::vector<std::uint8_t>{1}); });
     },
     "bundles/crimescenes/kitchen: entry \"../../evil\" lies outside the bundle"},
    {"item under the search list",
     [](const PackageCopy& c) { moveProbe(c, 1300, 20); },
     "bundles/crimescenes/kitchen: kitchen_probe_item01_diff1_layout_1: 100 % of it lies under the interface at 4:3"},
    {"item under the pause button on an ultra-wide screen",
     [](const PackageCopy& c) { moveProbe(c, 1400, 1420); },
     "kitchen_probe_item01_diff1_layout_1: 88 % of it lies under the interface at 20:9"},
    {"item under the hint button at one end of the pan only",
     [](const PackageCopy& c) { moveProbe(c, 2700, 40); },
     "kitchen_probe_item01_diff1_layout_1: 100 % of it lies under the interface at 4:3"},
    {"decoy with the picture of an item",
     [](const PackageCopy& c) { c.EditScene("Kitchen", [](json& s) { s["PassiveItems"][0]["Picture"] = s["HiddenItems"][0]["Picture"]; }); },
     "bundles/crimescenes/kitchen: kitchen_clutter_01: a decoy with the picture of a hidden item"},
    {"scene no wider than a screen",
     [](const PackageCopy& c) { c.EditScene("Kitchen", [](json& s) { s["SceneWidth"] = 2048; }); },
     "bundles/crimescenes/kitchen: the scene is 2048 × 1536, less than 1.8 times as wide as tall"},
    {"scene beyond a phone's texture limit",
     [](const PackageCopy& c) { c.EditScene("Kitchen", [](json& s) { s["SceneWidth"] = 5120; }); },
     "bundles/crimescenes/kitchen: the scene is 5120 × 1536, more than 4096 pixels a side"},
    {"item far larger than the room's objects",
     [](const PackageCopy& c) {
         c.EditScene("Kitchen", [](json& s) {
             json& item = s["HiddenItems"][0];
             item["ObjectName"] = "kitchen_probe_item01_diff1_layout_1";
             // Tripling both coordinates makes the area nine times as large. The expected text
             // stops after the item's name and so leaves the measured figures open.
             for (json& p : item["Polygon"]) p = {p[0].get<int>() * 3, p[1].get<int>() * 3};
         });
     },
     "kitchen_probe_item01_diff1_layout_1: "},
    {"pool with nothing partly hiding its items",
     [](const PackageCopy& c) {
         c.EditScene("Kitchen", [](json& s) {
             s["PatchItems"] = json::array();
             s["PassiveItems"] = json::array();
             // Companion names a patch item, so it is cleared along with the patches and would
             // otherwise point to one that is gone.
             for (json& item : s["HiddenItems"]) item["Companion"] = "";
         });
     },
     "bundles/crimescenes/kitchen: pool _item01_diff1_layout_1: 0 of 4 items are partly hidden (10..40 %), fewer than a third"},
    {"scene shown twice within six levels",
     [](const PackageCopy& c) { c.EditJson(WINDOW_1, [](json& t) { row(t, 2)["scene"] = row(t, 1)["scene"]; }); },
     "LevelSettings_1_50.json: level 2: scene \"Kitchen\" already shown at level 1, within 6 levels"},
    {"fewer than twelve rooms",
     [](const PackageCopy& c) {
         // Keeps indices 0 to 7, eight scenes, four short of the twelve required.
         c.EditJson(BASE, [](json& b) { b["SceneNames"].erase(b["SceneNames"].begin() + 8, b["SceneNames"].end()); });
     },
     "LevelSettingsBase.json: \"SceneNames\" lists 8 scenes, fewer than 12"},
    {"a day without reminders",
     [](const PackageCopy& c) { c.EditJson("pushNotifiesSets.json", [](json& p) { p["DayList3"] = json::array(); }); },
     "pushNotifiesSets.json: \"DayList3\" must list the day's reminders"},
};

// Each key the game shows that a table gets wrong is reported once, on its own line.
TEST(PackageCheckerTest, ReportsEachKeyTheGameShowsThatATableGetsWrong) {
    struct TextFault {
        const char* Name;
        const char* File;
        std::function<void(json&)> Break;
        const char* Expected;
    };
    // Covers keys removed and keys whose placeholders are wrong either way: {0} left out where the
    // game fills it in, and {0} added where it fills in nothing.
    const TextFault faults[] = {
        {"a tutorial's text", "loca/de.json", [](json& t) { removeKey(t, "key_tutor_bomb"); },
         "loca/de.json: key \"key_tutor_bomb\" that the game shows is missing"},
        {"a button's text", "loca/de.json", [](json& t) { removeKey(t, "key_close_btn"); },
         "loca/de.json: key \"key_close_btn\" that the game shows is missing"},
        {"one plural form", "loca/ru.json", [](json& t) { removeKey(t, "key_bombscreen_helpdescr_2"); },
         "loca/ru.json: key \"key_bombscreen_helpdescr_2\" that the game shows is missing"},
        {"the level left out", "loca/ru.json", [](json& t) { setText(t, "key_startscreen_play_btn", "Играть"); },
         "loca/ru.json: key \"key_startscreen_play_btn\" must carry the placeholders \"{0}\", has \"\""},
        {"the count left out", "loca/en.json", [](json& t) { setText(t, "key_addtimescreen_helpdescr_3", "More time"); },
         "loca/en.json: key \"key_addtimescreen_helpdescr_3\" must carry the placeholders \"{0}\", has \"\""},
        {"a placeholder nobody fills", "loca/ru.json", [](json& t) { setText(t, "key_ok_btn", "ОК {0}"); },
         "loca/ru.json: key \"key_ok_btn\" must carry the placeholders \"\", has \"{0}\""},
    };
    for (const TextFault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        PackageCopy copy;
        copy.EditJson(fault.File, fault.Break);
        // Compares the whole list, so a key that is reported twice, or by two rules, fails the
        // test. A dropped {0} must therefore not also show up as a difference from the English
        // table.
        EXPECT_EQ(check(copy), std::vector<std::string>{fault.Expected});
    }
}

// The game skips an entry of a packed package whose name leaves the package; the checker names it.
TEST(PackageCheckerTest, RefusesPackedEntriesNamedOutsideThePackage) {
    // The third name starts inside the package, but loca/.. is back at the root and the next ..
    // leaves it.
    auto zip = Archive::Write({{"../../evil", {1}}, {"/abs/evil", {1}}, {"loca/../../evil2", {1}}});
    ASSERT_TRUE(zip);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vellmoor-evil-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".pak"))
                                 .string();
    ASSERT_TRUE(WriteFileAtomically(path, *zip));
    std::string error;
    auto package = Package::Open(path, error);
    // Opening has to succeed in spite of the bad names, as the checker needs a package to report
    // on.
    ASSERT_TRUE(package) << error;
    auto problems = PackageChecker(*package).Run();
    std::filesystem::remove(path);
    for (const char* name : {"../../evil", "/abs/evil", "loca/../../evil2"}) {
        // The package holds none of the required files either, so other problems may be listed;
        // each expected line is looked for instead of comparing the list.
        const std::string expected = path + ": entry \"" + name + "\" lies outside the package";
        EXPECT_TRUE(std::find(problems.begin(), problems.end(), expected) != problems.end()) << expected << "\n" << joined(problems);
    }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fault.
// Without it a parameter would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) {
    *os << fault.Name;
}

class PackageCheckerFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(PackageCheckerFaultTest, ReportsTheFaultOnOneLine) {
    PackageCopy copy;
    GetParam().Break(copy);
    auto problems = check(copy);
    ASSERT_FALSE(problems.empty()) << GetParam().Name;
    bool found = std::any_of(problems.begin(), problems.end(),
                             [&](const std::string& l) { return l.find(GetParam().Expected) != std::string::npos; });
    EXPECT_TRUE(found) << "expected: " << GetParam().Expected << "\ngot:\n" << joined(problems);
    for (const std::string& line : problems) {
        // These two rules hold for each line reported, also for those that follow from the fault
        // without being the expected one: no line break, and a file named either by ".json: " or
        // by a leading bundles/.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_TRUE(line.find(".json: ") != std::string::npos || line.rfind("bundles/", 0) == 0) << "names no file: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, PackageCheckerFaultTest, ::testing::ValuesIn(FAULTS),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants unique names, so two faults must not differ in punctuation
                             // alone. "not JSON, at" becomes not_JSON__at. The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (const char* p = info.param.Name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace vellmoor::content
