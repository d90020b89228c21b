// Pictures kept scaled to the size they are drawn at. SDL's software renderer rounds a scaled
// copy's source differently when the copy is clipped, so a copy that a partial redraw cuts where
// a whole draw would not is drawn from a copy scaled once to the target size, which gives the same
// pixels; such a copy is also worth making for a picture drawn at one size again and again, as
// an unscaled copy is far cheaper than scaling. A size asked for once without need (a picture
// growing or shrinking) is only noted: the copy is made the second time it is asked for. A copy is
// known by what it was made from (the picture's plain or white image, or a mask, at its
// revision), the rectangle of it scaled and the size, and dropped when not drawn for a while, or
// sooner when the picture has moved on to a new size or revision.
#pragma once

#include "engine/backend/sdl/SdlDrawClock.h"
#include "engine/backend/sdl/SdlPixelRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlScaledCopies final {
public:
    /// What a copy is made from: its image and that image's revision, so a stale copy is never
    /// used.
    struct Key final {
        std::uint64_t Id = 0;
        std::uint64_t Revision = 0;
    };

    /// The renderer and the clock must outlive the copies.
    SdlScaledCopies(SDL_Renderer* renderer, const SdlDrawClock& clock);
    SdlScaledCopies(const SdlScaledCopies&) = delete;
    SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;
    ~SdlScaledCopies();

    /// The source rectangle of texture (the image key names) scaled to width × height, plainly
    /// (no blend, no tint), marked as drawn; null the first time this copy is asked for unless
    /// needed, or when SDL cannot make it.
    SDL_Texture* Find(SDL_Texture* texture, Key key, const SdlPixelRect& source, int width, int height, bool needed);
    /// The picture is drawn at a size no copy is kept for (too large): its copies that this draw
    /// did not draw go.
    void Leave(Key key);
    /// Drops the copies the clock calls stale. A copy dropped while its picture is still shown is
    /// scaled again the next time a redraw cuts it: a copy per size a picture passes through is
    /// not kept for long.
    void Evict();
    /// Copies made and kept.
    std::size_t Count() const;
    /// The SDL draw calls made since the last ResetCalls.
    int Calls() const { return mCalls; }
    void ResetCalls() { mCalls = 0; }

private:
    struct Copy final {
        Key Source;
        SdlPixelRect From;
        int Width = 0;
        int Height = 0;
        SDL_Texture* Image = nullptr;  // none yet: drawn at this size once, scaled directly
        int LastDraw = 0;
    };

    /// Neither this draw nor the one before drew it.
    bool notDrawnLately(const Copy& copy) const;
    template <typename Predicate>
    void dropWhere(Predicate drop);

    SDL_Renderer* mRenderer;
    const SdlDrawClock& mClock;
    std::vector<Copy> mCopies;
    int mCalls = 0;
};

}  // namespace engine
