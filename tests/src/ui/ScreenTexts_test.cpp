// Every text of every screen, played through the harness in Russian, German and English at the
// three shapes of screen the game is laid out for (16:9, 4:3, 20:9): each lies inside its box at
// the size drawn (never broken inside a word, never past its box), and each text in words is a
// text of the language's string table, so no text written in the code and no missing key shows.
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Text.h"
#include "tests/src/support/GameSim.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace vellmoor::ui {
namespace {

using nlohmann::json;

struct Shape {
    const char* Name;
    int Width;
    int Height;
};

// A text that a table must give: one with a word in it (two Latin letters in a row, or any
// letter of the German or Russian alphabet). Numbers, times and signs ("+5", "1:05", "x3", "▶")
// are not words.
bool hasWords(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 || c == 0xD0 || c == 0xD1) return true;
        if (i + 1 < text.size() && std::isalpha(c) && std::isalpha(static_cast<unsigned char>(text[i + 1]))) return true;
    }
    return false;
}

// The table's texts as patterns, their placeholders standing for any filling.
std::vector<std::regex> tablePatterns(const std::string& language) {
    std::ifstream file(fmt::format("{}/assets/loca/{}.json", VELLMOOR_SOURCE_DIR, language));
    const json table = json::parse(file);
    std::vector<std::regex> patterns;
    for (const json& entry : table["Keys"]) {
        std::string pattern;
        const std::string value = entry["value"];
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value.compare(i, 3, "{0}") == 0) {
                pattern += ".+";
                i += 2;
            } else if (std::string_view("\\^$.|?*+()[]{}").find(value[i]) != std::string_view::npos) {
                pattern += std::string("\\") + value[i];
            } else {
                pattern += value[i];
            }
        }
        patterns.emplace_back(pattern);
    }
    return patterns;
}

class ScreenTextsTest : public ::testing::TestWithParam<std::tuple<const char*, Shape>> {
protected:
    void SetUp() override {
        const auto& [language, shape] = GetParam();
        mLanguage = language;
        mPatterns = tablePatterns(mLanguage);
        mSim = std::make_unique<test::GameSim>();
        run(fmt::format("locale {}\nscreen {} {}\n", mLanguage, shape.Width, shape.Height));
    }

    void run(const std::string& script) { mSim->Run(script); }

    // Every text on the screen now fits and, if it has words, is a text of the table.
    void expectTexts(const std::string& screen) {
        SCOPED_TRACE(screen);
        const json texts = mSim->Harness().Snapshot(nullptr, false)["texts"];
        ASSERT_FALSE(texts.empty()) << "no text on the screen";
        for (const json& t : texts) {
            const std::string path = t["path"];
            std::string text = t["text"];
            EXPECT_EQ(t.value("fits", false), true) << path << " does not fit: \"" << text << "\"";
            std::replace(text.begin(), text.end(), '\n', ' ');
            if (!hasWords(text)) continue;
            const bool fromTable = std::any_of(mPatterns.begin(), mPatterns.end(),
                                               [&](const std::regex& p) { return std::regex_match(text, p); });
            EXPECT_TRUE(fromTable) << path << " shows \"" << text << "\", no text of loca/" << mLanguage << ".json";
        }
    }

    // Each named label (an object name) is drawn at its own size: its box holds its text without
    // shrinking it, as a body of text needs to stay readable.
    void expectOwnSize(const std::vector<std::string>& names) {
        engine::World& world = mSim->Harness().GetWorld();
        std::vector<std::string> seen;
        for (const engine::Canvas* canvas : engine::Canvas::RootsInDrawOrder(world)) {
            engine::CanvasWalker::Walk(*canvas, [&](const engine::Graphic& graphic, const engine::Affine2& map,
                                                    const engine::Rect& rect, const engine::CanvasWalker::GroupState&) {
                const auto* text = dynamic_cast<const engine::Text*>(&graphic);
                const std::string& name = graphic.Owner().Name();
                if (text == nullptr || std::find(names.begin(), names.end(), name) == names.end()) return;
                seen.push_back(name);
                const float own = std::round(text->FontSize() * map.ApplyVector({0.0f, 1.0f}).Length());
                EXPECT_EQ(text->Place(map, rect).PixelSize, own) << name << " is drawn smaller than its own size";
            });
        }
        EXPECT_EQ(seen.size(), names.size()) << "not every label named is on the screen";
    }

    std::string mLanguage;
    std::vector<std::regex> mPatterns;
    std::unique_ptr<test::GameSim> mSim;
};

TEST_P(ScreenTextsTest, TheStartScreenAndItsPopups) {
    run("prefs.int vnellmoor_corvand_game_state 0\nprefs.int vnellmoor_corvand_level 3\nstart\n"
        "wait_until screens.top == StartPauseScreen 5\nwait 1\n");
    expectTexts("start");
    run("press StartPauseScreen/optionsBtn\nwait 1\n");
    expectTexts("options");
    run("press OptionsScreen/window/okBtn\nwait 1\npress StartPauseScreen/helpBtn\nwait 1\n");
    expectTexts("help");
    expectOwnSize({"descrText", "controlsText"});
    run("press HelpScreen/window/okBtn\nwait 1\npress CoinsPanel/plusBtn\nwait 1\n");
    expectTexts("free coins");
    run("press FreeCoinsScreen/window/shopBtn\nwait 2\n");
    expectTexts("shop");
}

TEST_P(ScreenTextsTest, ALevelItsPauseAndItsTimeOut) {
    run(std::string(test::GameSim::RESUMED_LEVEL) + "prefs.int vnellmoor_corvand_level 5\nprefs.int savedata_life_counter 1\nstart\n");
    run(test::GameSim::PLAY);
    run("wait 2\n");
    expectTexts("level");
    run("press pauseBtn\nwait 1\n");
    expectTexts("pause");
    run("press StartPauseScreen/startContinueBtn\nwait_until screens.top == AddTimeScreen 190\nwait 1\n");
    expectTexts("time out");
    run("press AddTimeScreen/window/closeBtn\nwait_until screens.top == LifeLoseScreen 10\nwait 1\n");
    expectTexts("life lost");
    run("press LifeLoseScreen/window/replayBtn\nwait_until screens.top == LifeRefillScreen 10\nwait 1\n");
    expectTexts("refill lives");
    run("press LifeRefillScreen/window/hintsPanelToggleBtn\nwait 0.5\n");
    expectTexts("refill hints");
}

TEST_P(ScreenTextsTest, TheBombScreen) {
    run(std::string(test::GameSim::RESUMED_LEVEL) + "prefs.int vnellmoor_corvand_level 20\nstart\n");
    run(test::GameSim::PLAY);
    run("wait_until screens.top == BombScreen 60\nwait 1\n");
    expectTexts("bomb");
}

TEST_P(ScreenTextsTest, TheFirstLevelItsTutorialAndItsWin) {
    run("start\nwait_until state.game_state == InGame 3\nwait 1.5\n");
    expectTexts("first level");
    run("tap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\nwait 1.2\ntap_item #0\n"
        "wait_until screens.top == FinishScreen 10\nwait 6\n");
    expectTexts("finish");
}

TEST_P(ScreenTextsTest, TheConnectionWarnings) {
    run("prefs.int vnellmoor_corvand_game_state 0\nprefs.int vnellmoor_corvand_level 3\nprefs.int savedata_life_counter 2\n"
        "ads fill rewarded false\nstart\nwait_until screens.top == StartPauseScreen 5\nwait 1\n"
        "press LifePanel/plusBtn\nwait_until screens.top == LifeRefillScreen 5\nwait 1\n"
        "press LifeRefillScreen/window/lifesPanel/element0/adBtn\nwait 0.6\nexpect panels.internet.shown == true\n");
    expectTexts("no video");
    run("online false\nwait_until panels.internet.shown == false 10\nwait_until panels.internet.shown == true 40\nwait 0.6\n");
    expectTexts("offline");
}

TEST_P(ScreenTextsTest, TheTutorialsExplanations) {
    bool started = false;
    const auto tutorialOf = [&](int level, double seconds) {
        run(std::string(test::GameSim::RESUMED_LEVEL) +
            fmt::format("prefs.int vnellmoor_corvand_level {}\n{}\n", level, started ? "restart" : "start"));
        started = true;
        run(test::GameSim::PLAY);
        run(fmt::format("wait {}\n", seconds));
        expectTexts(fmt::format("tutorial of level {}", level));
        run("kill\n");
    };
    tutorialOf(6, 1.0);   // the hint
    tutorialOf(10, 4.0);  // the silhouettes, with its continue button
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ScreenTextsTest,
    ::testing::Combine(::testing::Values("ru", "de", "en"),
                       ::testing::Values(Shape{"16x9", 1920, 1080}, Shape{"4x3", 1024, 768}, Shape{"20x9", 2400, 1080})),
    [](const auto& info) { return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).Name); });

}  // namespace
}  // namespace vellmoor::ui
