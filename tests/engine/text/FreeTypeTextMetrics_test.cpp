#include "engine/text/FreeTypeTextMetrics.h"

#include "engine/backend/sdl/SdlTextMetrics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every line of the package's string tables, so that no text the game shows measures otherwise.
std::vector<std::string> packageLines() {
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELLMOOR_SOURCE_DIR) / "assets/loca")) {
        std::ifstream file(entry.path());
        const nlohmann::json table = nlohmann::json::parse(file);
        if (!table.contains("Keys")) continue;
        for (const auto& key : table["Keys"]) {
            std::istringstream value(key["value"].get<std::string>());
            for (std::string line; std::getline(value, line);) lines.push_back(line);
        }
    }
    return lines;
}

// Labels are fitted with these metrics and drawn by SDL_ttf: a pixel of difference moves a line
// break or a font size, so they must agree exactly, for every text of the package, both fonts and
// the sizes labels take, and for the texts whose ink overhangs their pen (a space alone, italics
// of nothing, a leading combining mark, a glyph the font lacks).
TEST(FreeTypeTextMetrics, MeasuresAsSdlTtfRasterises) {
    std::vector<std::string> lines = packageLines();
    ASSERT_GT(lines.size(), 100u) << "the package's string tables were not read";
    for (const char* edge : {" ", "   ", " leading", "trailing ", "j", "AVAWAY", "fi ffl", "\u0301a",
                             "Ёлка — «ёж»", "ÄÖÜß", "\u4e2d\u6587", "\U0001F600", "1/2 %", "\t"}) {
        lines.emplace_back(edge);
    }
    FreeTypeTextMetrics freeType;
    SdlTextMetrics sdlTtf;
    for (const bool bold : {false, true}) {
        for (const int size : {7, 12, 16, 21, 24, 28, 33, 40, 52}) {
            SCOPED_TRACE(::testing::Message() << "bold " << bold << ", " << size << " px");
            for (const int count : {1, 2, 5}) {
                ASSERT_EQ(freeType.BlockHeight(count, "", bold, size), sdlTtf.BlockHeight(count, "", bold, size));
            }
            for (const std::string& line : lines) {
                ASSERT_EQ(freeType.LineWidth(line, "", bold, size), sdlTtf.LineWidth(line, "", bold, size)) << line;
            }
        }
    }
}

TEST(FreeTypeTextMetrics, NothingMeasuresNothing) {
    FreeTypeTextMetrics metrics;
    EXPECT_EQ(metrics.LineWidth("", "", false, 24), 0.0f);
    EXPECT_EQ(metrics.BlockHeight(0, "", true, 24), 0.0f);
    EXPECT_EQ(metrics.LineWidth("text", "", false, 0), 0.0f);
    EXPECT_EQ(metrics.BlockHeight(2, "", false, -3), 0.0f);
}

}  // namespace
}  // namespace engine
