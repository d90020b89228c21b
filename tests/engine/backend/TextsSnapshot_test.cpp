/*
 * Builds small user interfaces and compares the list of texts taken from them with the expected
 * JSON. The first test puts readable labels beside ones that are each unreadable for a different
 * reason, so a missing rule shows up as an extra entry. The second leaves the text metrics out,
 * which the list has to do without.
 */
#include "engine/backend/headless/TextsSnapshot.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/HalfEmMetrics.h"
#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

using nlohmann::json;

// Only what the player can read is listed, in drawing order, with whether it fits at the size
// drawn; hidden, transparent, off-screen and scaled-away labels are left out.
TEST(TextsSnapshot, ListsTheReadableTextsTopMostLast) {
    testing::UiScene scene(400, 300);
    // At half an em a character is 10 wide at font size 20, and the expected fits values and line
    // breaks follow from that.
    scene.world.ProvideService<ITextMetrics>(std::make_unique<testing::HalfEmMetrics>());
    Canvas& canvas = scene.OverlayCanvas("hud");
    GameObject& panel = scene.Element(canvas.Owner(), "panel", {0.0f, 0.0f, 400.0f, 300.0f}).Owner();
    const auto label = [&](GameObject& parent, const std::string& name, Rect rect, const std::string& text) -> Text& {
        auto& t = scene.Element(parent, name, rect).Owner().AddComponent<Text>();
        t.SetFontSize(20.0f);
        t.SetText(text);
        return t;
    };
    // A channel of 0.5 is 127.5 of 255 and rounds up to 128, the 80 in #ff8000.
    label(panel, "title", {10.0f, 200.0f, 200.0f, 40.0f}, "Lives").SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    // Ten characters need a width of 100 and the box has 30. With no space to break at, the text
    // cannot fit.
    label(panel, "tight", {10.0f, 100.0f, 30.0f, 20.0f}, "abcdefghij");
    label(panel, "clear", {10.0f, 50.0f, 200.0f, 40.0f}, "gone").SetAlpha(0.0f);
    label(panel, "away", {500.0f, 50.0f, 200.0f, 40.0f}, "off screen");
    label(panel, "empty", {10.0f, 10.0f, 200.0f, 40.0f}, "");
    label(panel, "hidden", {10.0f, 10.0f, 200.0f, 40.0f}, "hidden").Owner().SetActive(false);
    GameObject& faded = scene.Element(panel, "faded", {0.0f, 0.0f, 400.0f, 300.0f}).Owner();
    // The label below keeps its own full alpha; it is the group above it that makes it invisible.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    label(faded, "under", {10.0f, 10.0f, 200.0f, 40.0f}, "faded out");
    // A popup's window scaled to nothing about its middle, on the screen.
    GameObject& closed = scene.Element(panel, "closed", {100.0f, 100.0f, 200.0f, 100.0f}).Owner();
    // With the pivot in the middle the window shrinks to the point (200, 150), inside the canvas,
    // so the label is left out for its size and not for its place.
    closed.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    closed.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    label(closed, "shrunk", {10.0f, 10.0f, 200.0f, 40.0f}, "scaled to nothing");
    // "aaa bbb" is seven characters, exactly the 70 of the box, so ccc goes to a second line. The
    // snapshot gives the text with that break in it.
    label(panel, "top", {10.0f, 10.0f, 70.0f, 60.0f}, "aaa bbb ccc");

    const json texts = TextsSnapshot::Section(scene.world);
    EXPECT_EQ(texts, json::parse(R"([
        {"path": "hud/panel/title", "text": "Lives", "fits": true, "color": "#ff8000"},
        {"path": "hud/panel/tight", "text": "abcdefghij", "fits": false, "color": "#ffffff"},
        {"path": "hud/panel/top", "text": "aaa bbb\nccc", "fits": true, "color": "#ffffff"}
    ])"));
}

TEST(TextsSnapshot, LeavesFitsOutWithoutMetrics) {
    testing::UiScene scene(400, 300);
    Canvas& canvas = scene.OverlayCanvas("hud");
    scene.Element(canvas.Owner(), "title", {10.0f, 200.0f, 200.0f, 40.0f}).Owner().AddComponent<Text>().SetText("Lives");
    // The comparison is exact, so fits has to be missing altogether; a null or false there would
    // fail.
    EXPECT_EQ(TextsSnapshot::Section(scene.world), json::parse(R"([{"path": "hud/title", "text": "Lives", "color": "#ffffff"}])"));
}

}  // namespace
}  // namespace engine
