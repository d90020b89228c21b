/*
 * Checks when the text cache reuses a rasterised image, when it makes another, and when it lets
 * one go. Find looks a text up and adds it if it is new, and Count shows whether that happened.
 * Age is measured in ticks of a clock shared with the cache, so a test ages entries by calling
 * Tick, Find and then Evict, as successive draws would.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include "engine/render/DrawList.h"
#include "tests/engine/backend/SoftwareSurface.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

DrawText label(std::string content) {
    DrawText text;
    text.Content = std::move(content);
    text.Area = {10, 10, 40, 20};
    text.Tint = Color::White();
    text.FontSize = 12;
    text.Alignment = TextAlignment::MiddleCenter;
    return text;
}

// A text is rasterised once for what changes its pixels, and once only for what does not.
TEST(SdlTextCache, KnowsATextByWhatChangesItsPixels) {
    // The surface and the clock are declared before the cache so that they are destroyed after it;
    // the cache is built on both.
    testing::SoftwareSurface surface;
    SdlDrawClock clock;
    SdlTextCache cache(surface.Renderer(), clock);
    const DrawText first = label("12%");
    // This pointer is read again after later calls have added entries, so it has to stay valid
    // while the cache grows.
    const SdlTextCache::Image* image = cache.Find(first);
    ASSERT_NE(image, nullptr);

    // Position, opacity and vertical alignment can be applied when the image is drawn, so they
    // share one. Horizontal alignment cannot, as it shifts the lines of a text against each other.
    const struct {
        const char* Name;
        void (*Change)(DrawText&);
        bool NewImage;
    } cases[] = {
        {"moved", [](DrawText& t) { t.Area.X += 30; }, false},
        {"faded", [](DrawText& t) { t.Tint.A = 0.5f; }, false},
        {"aligned up within its column", [](DrawText& t) { t.Alignment = TextAlignment::UpperCenter; }, false},
        {"recoloured", [](DrawText& t) { t.Tint = Color::FromHex(0xffff00); }, true},
        {"bold", [](DrawText& t) { t.Bold = true; }, true},
        {"larger", [](DrawText& t) { t.FontSize = 13; }, true},
        {"wrapped narrower", [](DrawText& t) { t.Area.Width = 20; }, true},
        {"unwrapped", [](DrawText& t) { t.Wrap = false; }, true},
        {"aligned left", [](DrawText& t) { t.Alignment = TextAlignment::MiddleLeft; }, true},
        {"reworded", [](DrawText& t) { t.Content = "57%"; }, true},
    };
    for (const auto& c : cases) {
        // Each case starts from the first text, so changes do not add up and a new image raises
        // the count by exactly one.
        DrawText changed = first;
        c.Change(changed);
        const std::size_t before = cache.Count();
        const SdlTextCache::Image* again = cache.Find(changed);
        ASSERT_NE(again, nullptr) << c.Name;
        EXPECT_EQ(again->Texture != image->Texture, c.NewImage) << c.Name;
        EXPECT_EQ(cache.Count(), before + (c.NewImage ? 1 : 0)) << c.Name;
    }
}

TEST(SdlTextCache, ATextThatShowsNothingHasNoImage) {
    testing::SoftwareSurface surface;
    SdlDrawClock clock;
    SdlTextCache cache(surface.Renderer(), clock);
    DrawText transparent = label("12%");
    // Alpha 0.5 reuses an image, but alpha 0 gives null and leaves no entry behind.
    transparent.Tint.A = 0.0f;
    EXPECT_EQ(cache.Find(label("")), nullptr);
    EXPECT_EQ(cache.Find(transparent), nullptr);
    EXPECT_EQ(cache.Count(), 0u);
}

TEST(SdlTextCache, DropsATextOnlyOnceItHasNotBeenDrawnForLong) {
    testing::SoftwareSurface surface;
    SdlDrawClock clock;
    SdlTextCache cache(surface.Renderer(), clock);
    clock.Tick();
    ASSERT_NE(cache.Find(label("kept")), nullptr);
    ASSERT_NE(cache.Find(label("dropped")), nullptr);
    // After the loop "dropped" was last found exactly EVICT_AFTER_DRAWS ticks ago, which is still
    // allowed; the tick after it goes one past the limit.
    for (int i = 0; i < SdlDrawClock::EVICT_AFTER_DRAWS; ++i) {
        clock.Tick();
        cache.Find(label("kept"));
        cache.Evict();
    }
    EXPECT_EQ(cache.Count(), 2u) << "not drawn for exactly the allowed draws";
    clock.Tick();
    cache.Find(label("kept"));
    cache.Evict();
    EXPECT_EQ(cache.Count(), 1u);
    const std::size_t before = cache.Count();
    // Had "kept" been the one evicted, this call would add it again and raise the count to 2.
    cache.Find(label("kept"));
    EXPECT_EQ(cache.Count(), before) << "the one drawn throughout is still there";
}

}  // namespace
}  // namespace engine
