#include "tools/content/LevelTableWriter.h"

#include "tests/tools/support/PackageCopy.h"
#include "tools/content/Package.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vellmoor::content {
namespace {

// The committed tables must be what the generator makes from the bundles of this build: a
// change of the art that forgot to rewrite them shows here.
TEST(LevelTableWriterTest, CommittedTablesMatchTheGeneratorOutput) {
    testing::PackageCopy copy;
    std::ostringstream log;
    ASSERT_EQ(LevelTableWriter::Write(copy.Path(), 1, log), 0) << log.str();
    std::vector<std::string> files = {std::string(LevelTableWriter::FOLDER) + "/LevelSettingsBase.json"};
    for (int first = 1; first <= LevelTableWriter::AUTHORED_LEVELS; first += LevelTableWriter::WINDOW) {
        files.push_back(LevelTableWriter::WindowPath(first) + ".json");
    }
    for (const std::string& file : files) {
        auto made = ReadFileBytes(copy.Path() + "/" + file);
        auto committed = ReadFileBytes(std::string(VELLMOOR_SOURCE_DIR) + "/assets/" + file);
        ASSERT_TRUE(made && committed) << file;
        EXPECT_EQ(*made, *committed) << file << " is stale: run vellmoor-content levels";
    }
}

TEST(LevelTableWriterTest, NeedsTheBundles) {
    testing::PackageCopy copy;
    copy.Remove("bundles/crimescenes/study");
    std::ostringstream log;
    EXPECT_EQ(LevelTableWriter::Write(copy.Path(), 1, log), 1);
    EXPECT_NE(log.str().find("bundles/crimescenes/study: no such bundle"), std::string::npos) << log.str();
}

}  // namespace
}  // namespace vellmoor::content
