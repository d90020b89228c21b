#include "src/content/LocaKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace vellmoor::content {
namespace {

// The list is what the content check holds the tables to, so a key the code looks up and the
// list leaves out could be missing from a table unnoticed.
TEST(LocaKeys, ListEveryKeyTheGameSourceNames) {
    const std::regex literal(R"re("(key_[a-z0-9_]+)")re");
    const auto listed = [](const std::string& key) {
        const auto all = LocaKeys::All();
        return std::any_of(all.begin(), all.end(), [&](const LocaKeys::Entry& e) { return e.Key == key; });
    };
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(VELLMOOR_SOURCE_DIR) + "/src")) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::string key = (*it)[1];
            if (key == "key_not_found") continue;  // the text shown for a missing key, not a key
            ++found;
            EXPECT_TRUE(listed(key)) << key << " in " << file.path().filename() << " is not in LocaKeys";
        }
    }
    EXPECT_GT(found, 10);
}

}  // namespace
}  // namespace vellmoor::content
