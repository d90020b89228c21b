/*
 * Checks the keys that name a picture at a size and at a place, and the history that compares one
 * draw with the draw before. A size key is made from a source and a quad, and a place key is made
 * from a size key and a position. The history takes both through Note, and Begin turns what was
 * noted into the previous draw.
 */
#include "engine/backend/sdl/SdlSizeHistory.h"

#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A list of one upright quad.
struct OneQuad final {
    // The vertices and the command's bounds describe the same box, so a key comes out alike
    // whichever of them it is read from.
    OneQuad(float x, float y, float w, float h) {
        list.Vertices = {{{x, y}, {0, 0}}, {{x + w, y}, {1, 0}}, {{x + w, y + h}, {1, 1}}, {{x, y + h}, {0, 1}}};
        command.VertexCount = 4;
        command.Bounds = {x, y, w, h};
    }
    DrawList list;
    DrawCommand command;
};

std::uint64_t size(std::uint64_t source, float x, float y, float w, float h) {
    const OneQuad q(x, y, w, h);
    return SdlSizeHistory::SizeOf(source, q.list, q.command);
}

// The quad is 1 by 1 because the size is already part of the key passed in; the position is what
// varies here.
std::uint64_t place(std::uint64_t sized, float x, float y) {
    const OneQuad q(x, y, 1, 1);
    return SdlSizeHistory::PlaceOf(sized, q.command);
}

TEST(SdlSizeHistory, NamesAPictureByItsWholePixelSizeAndPlace) {
    // Widths 100.2 and 99.8 both round to 100, and heights 50 and 50.4 to 50. Truncating would
    // give 99 for the second width and split the key.
    EXPECT_EQ(size(4, 0, 0, 100.2f, 50), size(4, 30.5f, 7, 99.8f, 50.4f)) << "the same whole-pixel size anywhere";
    EXPECT_NE(size(4, 0, 0, 100, 50), size(4, 0, 0, 101, 50));
    EXPECT_NE(size(4, 0, 0, 100, 50), size(4, 0, 0, 50, 100));
    EXPECT_NE(size(4, 0, 0, 100, 50), size(5, 0, 0, 100, 50)) << "another picture";
    const std::uint64_t s = size(4, 0, 0, 100, 50);
    EXPECT_EQ(place(s, 10.2f, 3), place(s, 9.8f, 3.4f));
    EXPECT_NE(place(s, 10, 3), place(s, 11, 3));
    EXPECT_NE(place(s, 10, 3), place(size(4, 0, 0, 101, 50), 10, 3)) << "a place is at a size";
}

// A picture is resizing when the previous draw drew it at none of this draw's size, and moved when
// it drew that size elsewhere only; a picture first drawn is neither.
TEST(SdlSizeHistory, TellsAPictureResizingOrMovingFromTheDrawBefore) {
    SdlSizeHistory history;
    const std::uint64_t small = size(4, 0, 0, 100, 50);
    const std::uint64_t large = size(4, 0, 0, 120, 60);
    const std::uint64_t other = size(8, 0, 0, 100, 50);
    history.Begin();
    history.Note(4, small, place(small, 0, 0));
    history.Note(4, small, place(small, 200, 0));
    EXPECT_EQ(history.Times(small), 2) << "twice in one draw";
    EXPECT_FALSE(history.Resizing(4, large)) << "nothing before the first draw";

    history.Begin();
    // Times counts within the current draw, so Begin sets it back to zero.
    EXPECT_EQ(history.Times(small), 0);
    EXPECT_TRUE(history.Resizing(4, large));
    EXPECT_FALSE(history.Resizing(4, small));
    EXPECT_FALSE(history.Resizing(8, other)) << "first drawn now";
    // The draw before had this size at x 0 and x 200: 200 matches one of them, while 5 matches
    // neither.
    EXPECT_FALSE(history.Moved(small, place(small, 200, 0)));
    EXPECT_TRUE(history.Moved(small, place(small, 5, 0)));
    EXPECT_FALSE(history.Moved(large, place(large, 5, 0))) << "not drawn at that size before";
    // Only the large size is noted in this draw, so after the next Begin the small one is no
    // longer in the previous draw.
    history.Note(4, large, place(large, 0, 0));

    history.Begin();
    EXPECT_FALSE(history.Resizing(4, large)) << "only the draw just before counts";
    EXPECT_TRUE(history.Resizing(4, small));
}

}  // namespace
}  // namespace engine
