#include "engine/backend/sdl/SdlScaledCopies.h"

#include "tests/engine/backend/SoftwareSurface.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlScaledCopiesTest : public ::testing::Test {
protected:
    SdlScaledCopiesTest() {
        // Left half red, right half blue.
        mPicture = SDL_CreateTexture(mSurface.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 8, 8);
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(mPicture, nullptr, &pixels, &pitch);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < 8; ++x) row[x] = x < 4 ? 0xffff0000u : 0xff0000ffu;
        }
        SDL_UnlockTexture(mPicture);
    }
    ~SdlScaledCopiesTest() override { SDL_DestroyTexture(mPicture); }

    testing::SoftwareSurface mSurface;
    SdlDrawClock mClock;
    SdlScaledCopies mCopies{mSurface.Renderer(), mClock};
    SDL_Texture* mPicture = nullptr;
};

// A copy is made the second time a size is asked for, or at once when needed, and is then the
// same copy for as long as what it was made from is the same.
TEST_F(SdlScaledCopiesTest, AKeptCopyIsFoundOnlyForTheSamePictureRevisionPartAndSize) {
    const SdlScaledCopies::Key key{12, 1};
    const SdlPixelRect whole{0, 0, 8, 8};
    EXPECT_EQ(mCopies.Find(mPicture, key, whole, 16, 16, false), nullptr) << "asked for once, only noted";
    SDL_Texture* copy = mCopies.Find(mPicture, key, whole, 16, 16, false);
    ASSERT_NE(copy, nullptr) << "asked for again";
    EXPECT_EQ(mCopies.Calls(), 1);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);

    const struct {
        const char* Name;
        SdlScaledCopies::Key Key;
        SdlPixelRect Source;
        int Width;
    } others[] = {
        {"another picture", {13, 1}, whole, 16},
        {"a new revision", {12, 2}, whole, 16},
        {"another part", {12, 1}, {0, 0, 4, 8}, 16},
        {"another size", {12, 1}, whole, 17},
    };
    for (const auto& o : others) {
        SDL_Texture* other = mCopies.Find(mPicture, o.Key, o.Source, o.Width, 16, true);
        EXPECT_NE(other, nullptr) << o.Name << ": made at once when needed";
        EXPECT_NE(other, copy) << o.Name;
    }
    EXPECT_EQ(mCopies.Find(mPicture, key, whole, 16, 16, false), copy);
    EXPECT_EQ(mCopies.Count(), 5u);
}

// A camera zooming in steps comes to rest at a new size every few draws: the copy of the size a
// picture left goes as the new one is made, while another part of it, a size a pixel away (a
// fractional position rounds to either) and a size drawn in the same or the previous draw (one box
// drawn at several sizes) stay; a picture drawn too large to keep a copy of leaves all of its.
TEST_F(SdlScaledCopiesTest, ACopyAtANewSizeReplacesTheSizesAndRevisionsThePictureLeft) {
    const SdlScaledCopies::Key picture{7, 1};
    const SdlPixelRect whole{0, 0, 8, 8};
    const SdlPixelRect part{0, 0, 4, 8};
    const auto rest = [&](int size) {
        mClock.Tick();  // a draw sampled nearest while the camera zooms
        mClock.Tick();
        mCopies.Find(mPicture, picture, part, 5, 5, true);
        return mCopies.Find(mPicture, picture, whole, size, size, true);
    };
    for (int size = 10; size < 40; size += 3) ASSERT_NE(rest(size), nullptr);
    EXPECT_EQ(mCopies.Count(), 2u) << "the last size, and the other part";

    SDL_Texture* at37 = mCopies.Find(mPicture, picture, whole, 37, 37, false);
    ASSERT_NE(rest(38), nullptr);
    EXPECT_EQ(mCopies.Find(mPicture, picture, whole, 37, 37, false), at37) << "a pixel away";
    mClock.Tick();
    SDL_Texture* at38 = mCopies.Find(mPicture, picture, whole, 38, 38, false);
    mClock.Tick();
    ASSERT_NE(mCopies.Find(mPicture, picture, whole, 50, 50, true), nullptr);
    EXPECT_EQ(mCopies.Find(mPicture, picture, whole, 38, 38, false), at38) << "drawn in the draw before";
    EXPECT_EQ(mCopies.Count(), 3u) << "37 is gone";

    mClock.Tick();
    mClock.Tick();
    ASSERT_NE(mCopies.Find(mPicture, {7, 2}, whole, 50, 50, true), nullptr);
    EXPECT_EQ(mCopies.Count(), 1u) << "a new revision leaves every copy of the old one behind";
    mClock.Tick();
    mCopies.Leave({7, 2});
    EXPECT_EQ(mCopies.Count(), 0u);
}

TEST_F(SdlScaledCopiesTest, ACopyHoldsThePartScaledPlainly) {
    SDL_Texture* right = mCopies.Find(mPicture, {1, 1}, {4, 0, 4, 8}, 2, 2, true);
    ASSERT_NE(right, nullptr);
    SDL_SetTextureBlendMode(right, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(mSurface.Renderer(), right, nullptr, nullptr);
    SDL_RenderFlush(mSurface.Renderer());
    const auto* pixels = static_cast<const std::uint32_t*>(mSurface.Surface()->pixels);
    EXPECT_EQ(pixels[0] & 0xffffff, 0x0000ffu) << "the right half only";
}

TEST_F(SdlScaledCopiesTest, DropsACopyNotDrawnForLong) {
    const SdlScaledCopies::Key kept{1, 1};
    const SdlScaledCopies::Key dropped{2, 1};
    mClock.Tick();
    ASSERT_NE(mCopies.Find(mPicture, kept, {0, 0, 8, 8}, 4, 4, true), nullptr);
    ASSERT_NE(mCopies.Find(mPicture, dropped, {0, 0, 8, 8}, 4, 4, true), nullptr);
    for (int i = 0; i <= SdlDrawClock::EVICT_AFTER_DRAWS; ++i) {
        mClock.Tick();
        mCopies.Find(mPicture, kept, {0, 0, 8, 8}, 4, 4, false);
        mCopies.Evict();
    }
    EXPECT_EQ(mCopies.Count(), 1u);
    mCopies.ResetCalls();
    EXPECT_EQ(mCopies.Find(mPicture, dropped, {0, 0, 8, 8}, 4, 4, false), nullptr) << "forgotten, so noted afresh";
    EXPECT_NE(mCopies.Find(mPicture, kept, {0, 0, 8, 8}, 4, 4, false), nullptr);
    EXPECT_EQ(mCopies.Calls(), 0);
}

}  // namespace
}  // namespace engine
