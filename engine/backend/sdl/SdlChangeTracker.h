// What changed since the last draw, for a renderer that keeps its pixels from one draw to the next
// (a software one, where every pixel costs). Each draw's commands are fingerprinted (pass,
// geometry, colours, texture and material revisions, texts) with the pixels they can touch, and
// compared with the previous draw's: a pixel outside every differing footprint (old or new) is
// touched by the same commands in the same order, so it keeps its colour, and only the rectangles
// where they differ are redrawn. The lists are matched by their common start and end, then one by
// one where the middles are as long. Rectangles that overlap, or whose bounding rectangle is
// little more than the two, become one, and beyond MAX_DAMAGE_RECTS they become their bounding
// rectangle. The first draw, one at a new output size, and one after Invalidate or RequireWhole
// are whole.
#pragma once

#include "engine/backend/sdl/SdlPixelRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
class SdlFingerprint;
struct DrawCommand;
struct DrawText;
struct Rect;

class SdlChangeTracker final {
public:
    /// Changed rectangles beyond this many are drawn as their bounding rectangle.
    static constexpr std::size_t MAX_DAMAGE_RECTS = 8;

    /// What only the drawing knows of a command.
    class Drawing {
    public:
        /// Where the text's image goes, y down; false when it draws nothing.
        virtual bool PlaceText(const DrawText& text, Rect& place) = 0;
        /// Adds to a geometry command's print what else decides its pixels (how it is sampled);
        /// inRange tells that its vertices and indices are within the list.
        virtual void AddGeometry(const DrawList& list, const DrawCommand& command, bool inRange, SdlFingerprint& print) = 0;

    protected:
        ~Drawing() = default;
    };

    /// The output's pixels were lost: the next draw is whole.
    void Invalidate() { mWhole = true; }
    /// Something of the draw being tracked is exact only when drawn whole.
    void RequireWhole() { mWhole = true; }
    /// Fingerprints the list for an output of width × height and returns where the output must
    /// be redrawn to show it (y down, within the output, none overlapping), valid until the next
    /// call: all of it when whole, none when the list looks as the previous one did.
    const std::vector<SdlPixelRect>& Track(const DrawList& list, int width, int height, Drawing& drawing);
    /// The pixels command index of the last tracked list can touch; empty when none.
    const SdlPixelRect& CommandArea(std::uint32_t index) const { return mCommandAreas[index]; }

private:
    // What one command (or a pass's clear) draws and where it can touch.
    struct Footprint final {
        std::uint64_t Print = 0;
        SdlPixelRect Area;
    };

    void footprints(const DrawList& list, Drawing& drawing);
    void damage();

    bool mWhole = true;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Footprint> mFootprints;      // this draw's, passes' clears and commands in order
    std::vector<Footprint> mLastFootprints;  // the previous draw's
    std::vector<SdlPixelRect> mCommandAreas;  // by command index: the pixels it can touch
    std::vector<SdlPixelRect> mDamage;
};

}  // namespace engine
