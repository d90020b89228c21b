// Which pictures a draw drew on quads, at which whole-pixel size and where, beside the previous
// draw's: how the renderer tells a picture drawn at a new size each frame (a curtain leaf
// opening, a camera zooming) or moving at a size too large to keep scaled (a camera panning far
// zoomed in), which it samples nearest as several times cheaper, from one that keeps its size
// and place, which gets its linear sampling back (one that stops for a single draw, as a dragging
// finger between two moves, keeps it nearest for that draw); and whether a picture is drawn at one size
// twice in a frame (the two leaves of a curtain), which makes a scaled copy worth keeping.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
struct DrawCommand;

class SdlSizeHistory final {
public:
    /// A quad's picture (named as scaled copies name theirs) with the whole-pixel size it is
    /// drawn at; the command's four vertices must be in the list.
    static std::uint64_t SizeOf(std::uint64_t source, const DrawList& list, const DrawCommand& command);
    /// A picture at its drawn size (as SizeOf names it) and the whole pixel it starts at.
    static std::uint64_t PlaceOf(std::uint64_t size, const DrawCommand& command);

    /// A draw begins: what was noted becomes the previous draw's.
    void Begin();
    /// This draw draws the picture at this size and place.
    void Note(std::uint64_t source, std::uint64_t size, std::uint64_t place);
    /// The previous draw drew the picture, but at none of this size.
    bool Resizing(std::uint64_t source, std::uint64_t size) const;
    /// The previous draw drew a picture at this size, but at none of this place, or it had
    /// moved there.
    bool Moved(std::uint64_t size, std::uint64_t place) const;
    /// Times this draw draws a picture at this size.
    int Times(std::uint64_t size) const;

private:
    // Kept in vectors, sorted once a draw is over, so that a draw allocates nothing: a scene of a
    // hundred pictures notes each of them every frame.
    std::vector<std::uint64_t> mSizes;  // this draw's pictures by drawn size, once per picture
    std::vector<std::uint64_t> mLastSizes;
    std::vector<std::uint64_t> mSources;  // the pictures this draw draws on quads
    std::vector<std::uint64_t> mLastSources;
    std::vector<std::uint64_t> mPlaces;  // this draw's pictures by drawn size and place
    std::vector<std::uint64_t> mLastPlaces;
    std::vector<std::uint64_t> mMoving;  // the sizes whose pictures this draw moved
    std::vector<std::uint64_t> mLastMoving;
};

}  // namespace engine
