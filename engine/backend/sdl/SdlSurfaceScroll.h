// Moves a surface's pixels within it by whole pixels, as a camera panning moves what it shows:
// what moves past an edge is lost, and the band it uncovers keeps its old pixels until it is
// redrawn. One memmove per row, in the order that reads each row before it is overwritten.
#pragma once

struct SDL_Surface;

namespace engine {

class SdlSurfaceScroll final {
public:
    /// Moves the pixels by dx to the right and dy down; false, with nothing moved, when the
    /// surface cannot be locked. A move of a whole width or height or more leaves nothing to keep
    /// and moves nothing.
    static bool Move(SDL_Surface* surface, int dx, int dy);
};

}  // namespace engine
