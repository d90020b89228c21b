// Very large pictures on the software renderer: a camera zoomed far in draws a picture many times
// larger than the window, which SDL would scale whole into a scratch surface of the full target,
// made and zeroed for that one copy, at every draw. Such a copy is cropped to the texels whose
// image falls within the shown rectangle (one texel more on each side, so that linear sampling at
// the edges still reads its neighbours), and its edge texels, which still overhang the output,
// are scaled into one scratch texture kept for the purpose, at the whole pixels SDL gives a copy,
// and then copied from there. The scratch is dropped when no picture has needed it for a while.
//
// While such a picture moves at one size (a camera panning far zoomed in), it is sampled nearest,
// and the scratch holds it scaled around what shows with a margin on every side, as large as the
// scratch allows: a draw whose shown part lies within what the scratch holds is a plain copy from
// there, and the picture is scaled again only when the view leaves it.
#pragma once

#include "engine/backend/sdl/SdlDrawClock.h"
#include "engine/backend/sdl/SdlPixelRect.h"

#include <cstdint>

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlCroppedScaling final {
public:
    /// The renderer and the clock must outlive this object.
    SdlCroppedScaling(SDL_Renderer* renderer, const SdlDrawClock& clock);
    SdlCroppedScaling(const SdlCroppedScaling&) = delete;
    SdlCroppedScaling& operator=(const SdlCroppedScaling&) = delete;
    ~SdlCroppedScaling();

    /// Crops an upright, unflipped copy of source to target (y down) to what of it shows within
    /// shown, keeping its scale and place; a copy that shows nothing there is left as it is.
    static void CropToShown(SDL_Rect& source, SDL_FRect& target, const SdlPixelRect& shown);
    /// The source of texture scaled to to's size, plainly, in the scratch texture's upper-left
    /// corner, sampled nearest when asked; the scratch has room for an output this large and
    /// some overhang. Null when SDL cannot make or draw into it.
    SDL_Texture* Scale(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to, bool nearest, int outputWidth,
                       int outputHeight);
    /// For a picture moving at one size, sampled nearest: on true, texture, source and target are
    /// those of a plain copy of what shows within shown, from the scratch. source and target are
    /// an upright, unflipped copy of the picture (whole pixels, y down); image names the picture
    /// and its revision. False, with nothing changed, when none of it shows or SDL cannot scale it.
    bool Pan(SDL_Texture*& texture, std::uint64_t image, std::uint64_t revision, SDL_Rect& source, SDL_FRect& target,
             const SdlPixelRect& shown, int outputWidth, int outputHeight);
    /// Drops the scratch when the clock calls it stale.
    void Evict();
    /// The SDL draw calls made since the last ResetCalls.
    int Calls() const { return mCalls; }
    void ResetCalls() { mCalls = 0; }

private:
    // What the scratch holds of a panning picture: which picture, from which texels at which
    // size, and the part of its scaled image held, in pixels from the image's upper-left corner.
    struct Panned final {
        bool Valid = false;
        std::uint64_t Image = 0;
        std::uint64_t Revision = 0;
        int SourceX = 0;
        int SourceY = 0;
        int SourceWidth = 0;
        int SourceHeight = 0;
        int Width = 0;
        int Height = 0;
        SdlPixelRect Held;
    };

    // Makes the scratch at least width × height in this format; false when SDL cannot.
    bool reserve(std::uint32_t format, int width, int height, int outputWidth, int outputHeight);
    bool scaleInto(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to, bool nearest);

    SDL_Renderer* mRenderer;
    const SdlDrawClock& mClock;
    SDL_Texture* mScratch = nullptr;
    std::uint32_t mFormat = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mLastDraw = 0;
    int mCalls = 0;
    Panned mPanned;
};

}  // namespace engine
