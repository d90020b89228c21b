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
//
// A camera panning at one zoom moves every command of the scene by the same offset while the
// interface stays: everything changes, yet most pixels are the last draw's, moved. Where the
// renderer can move its output's pixels (AllowScroll), the commands are paired with the last
// draw's of the same shape, in order, and a draw in which the first pair that differs moved is
// scrolled by its offset: the output is to be moved by that offset in whole pixels (Scroll), the
// commands that moved by it drawn off their place by what it rounded off (Snap, under half a
// pixel, so nothing drifts), and only what the move cannot give is redrawn: the strips it
// uncovers, where commands that stayed were and are, and where the others (changed, come or gone)
// were, moved, and are. Those others that are redrawn in a pass with moved commands are drawn off
// their place by the same snap, so that the next step moves them with the rest. The strips keep
// apart from the other rectangles, less what those hold, rather than joining them into a band as
// high as the window. A scroll is taken when it redraws less than half of what the draw would
// without it; the first draw that does not scroll draws every command at its place again. A step
// under half a pixel scrolls by none, and so does one list drawn again (a finger pausing for a
// frame); drawn a third time, the scene is drawn at its place.
#pragma once

#include "engine/backend/sdl/SdlPixelRect.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <utility>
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
    /// A scrolled draw redraws around every piece of the interface, so it keeps more of them.
    static constexpr std::size_t MAX_SCROLLED_RECTS = 32;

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
    /// Whether the renderer can move its output's pixels for the next draws.
    void AllowScroll(bool allowed) { mScrollAllowed = allowed; }
    /// How far (whole pixels, y down) the output's pixels are to be moved before the rectangles
    /// of the last Track are redrawn; zero when they stay.
    struct Offset final {
        int X = 0;
        int Y = 0;
        bool operator==(const Offset&) const = default;
    };
    const Offset& Scroll() const { return mScroll; }
    /// Whether the last Track scrolled.
    bool Scrolled() const { return mScrolled; }
    /// When it scrolled: how far (y up) from their place the commands that moved are to be drawn
    /// (under half a pixel each way), and which those are, by command index.
    Vec2 Snap() const { return mSnap; }
    bool Snapped(std::uint32_t index) const { return mScrolled && index < mSnapped.size() && mSnapped[index]; }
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
        std::uint64_t Shape = 0;  // the print but for where it is: what a move keeps
        std::uint64_t Raw = 0;    // the print of the command as the list has it, drawn off it or not
        Vec2 Anchor;              // where it is: its first vertex or its text's area, y up
        SdlPixelRect Area;
        bool Clear = false;
        std::uint32_t Command = 0;  // its index in the list, unless a clear
        std::uint32_t Pass = 0;
    };

    void footprints(const DrawList& list, Drawing& drawing);
    void damage();
    void pair();
    bool scroll();
    // Draws the moved commands off their place by the snap, as the scroll found it.
    void keepScroll();
    // Joins rectangles that overlap or nearly fill their bounding one.
    void join();
    // Beyond most rectangles, all become one; all within the output.
    void limit(std::size_t most);

    bool mWhole = true;
    bool mScrollAllowed = false;
    Offset mScroll;
    bool mScrolled = false;
    bool mResting = false;  // this draw scrolled by nothing, its list as the one before
    bool mRested = false;   // and so did the last one
    bool mRestingNow = false;
    Vec2 mSnap;
    std::vector<bool> mSnapped;        // by command index: moved with the scroll
    // Footprints of this draw and the last paired by shape (NONE on the side without one), and
    // those of the pairs that moved with the scroll.
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    std::vector<std::pair<std::size_t, std::size_t>> mPairs;
    std::vector<std::pair<std::size_t, std::size_t>> mMoved;
    std::vector<std::size_t> mDrawnOff;    // this draw's, redrawn off their place with the moved
    std::vector<bool> mMovingPasses;       // by pass index: holds a moved command
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Footprint> mFootprints;      // this draw's, passes' clears and commands in order
    std::vector<Footprint> mLastFootprints;  // the previous draw's
    std::vector<SdlPixelRect> mCommandAreas;  // by command index: the pixels it can touch
    std::vector<SdlPixelRect> mClips;  // this draw's passes', within the output
    std::vector<SdlPixelRect> mDamage;
    std::vector<SdlPixelRect> mPartial;  // the draw's rectangles when not scrolled, while it tries
    std::vector<SdlPixelRect> mPieces;   // what is left of a strip, while it is cut
    std::vector<SdlPixelRect> mCut;
};

}  // namespace engine
