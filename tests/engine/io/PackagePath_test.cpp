#include "engine/io/PackagePath.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PackagePathTest, AcceptsPlainRelativePaths) {
    for (const char* path : {"platforms/android/GameConfig", "loca/lang_ids", "bundles/crimescenes/scene_07",
                             "a", "x.json", "dir.v2/file-name_1.png"}) {
        EXPECT_TRUE(PackagePath::IsValid(path)) << path;
    }
}

TEST(PackagePathTest, RefusesEscapesAndStrangeCharactersWithAReason) {
    struct Case {
        std::string Path;
        const char* Reason;
    };
    const std::vector<Case> cases = {
        {"", "empty path"},
        {"/etc/passwd", "absolute path"},
        {"../secret", "relative segment"},
        {"bundles/../../x", "relative segment"},
        {"./x", "relative segment"},
        {"bundles//x", "empty segment"},
        {"bundles/", "empty segment"},
        {"bundles\\x", "backslash"},
        {"C:x", "character outside"},
        {"scene 07", "character outside"},
        {"sc%2e%2e", "character outside"},
        {std::string("a\0b", 3), "character outside"},
        {"szenen/stra\xc3\x9f" "e", "character outside"},
        {std::string(256, 'a'), "path too long"},
    };
    for (const auto& c : cases) {
        const char* problem = PackagePath::Problem(c.Path);
        ASSERT_NE(problem, nullptr) << c.Path;
        EXPECT_NE(std::string(problem).find(c.Reason), std::string::npos) << c.Path << ": " << problem;
    }
    test::LogCapture log;
    EXPECT_FALSE(PackagePath::Check("../x", "Resources"));
    EXPECT_TRUE(log.Contains("[Resources] Refused path \"../x\": relative segment"));
}

}  // namespace
}  // namespace engine
