#include "engine/backend/sdl/SdlChangeTracker.h"

#include "engine/backend/sdl/SdlFingerprint.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using PixelRect = SdlPixelRect;

// How far from a whole pixel two anchors' difference may be and still be a move by whole pixels:
// the float rounding of positions that moved by one.
constexpr float WHOLE_EPSILON = 1e-3f;
// Positions within a command, relative to its anchor, are compared at this fraction of a pixel,
// so that the rounding of a move does not tell two shapes apart.
constexpr float SHAPE_STEPS = 256.0f;

void addRelative(SdlFingerprint& shape, float value, float anchor) {
    shape.Add(static_cast<std::uint64_t>(std::llround((value - anchor) * SHAPE_STEPS)));
}

long long area(const std::vector<PixelRect>& rects) {
    long long sum = 0;
    for (const PixelRect& r : rects) sum += r.Area();
    return sum;
}

PixelRect moved(const PixelRect& r, int dx, int dy) { return {r.X + dx, r.Y + dy, r.Width, r.Height}; }

PixelRect grown(const PixelRect& r) { return r.Empty() ? r : PixelRect{r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2}; }

// The bands of r that r moved by (dx, dy) no longer covers, apart, so that they are not joined
// into the whole of r.
void addUncovered(std::vector<PixelRect>& out, const PixelRect& r, int dx, int dy) {
    int left = r.X;
    int width = r.Width;
    if (dx > 0) {
        out.push_back({r.X, r.Y, dx, r.Height});
        left += dx;
        width -= dx;
    } else if (dx < 0) {
        out.push_back({r.X + r.Width + dx, r.Y, -dx, r.Height});
        width += dx;
    }
    if (dy > 0) out.push_back({left, r.Y, width, dy});
    if (dy < 0) out.push_back({left, r.Y + r.Height + dy, width, -dy});
}

// The parts of r outside inner, which lies within it: the bands above and below, and between
// them those to the left and right.
void addOutside(std::vector<PixelRect>& out, const PixelRect& r, const PixelRect& inner) {
    const int bottom = r.Y + r.Height;
    const int innerBottom = inner.Y + inner.Height;
    if (inner.Y > r.Y) out.push_back({r.X, r.Y, r.Width, inner.Y - r.Y});
    if (innerBottom < bottom) out.push_back({r.X, innerBottom, r.Width, bottom - innerBottom});
    if (inner.X > r.X) out.push_back({r.X, inner.Y, inner.X - r.X, inner.Height});
    if (inner.X + inner.Width < r.X + r.Width) {
        out.push_back({inner.X + inner.Width, inner.Y, r.X + r.Width - inner.X - inner.Width, inner.Height});
    }
}

// What of a material changes its drawing: the shading, and for the shadings that read them,
// the parameters.
void addMaterial(SdlFingerprint& print, const Material* material) {
    if (material == nullptr) return;
    print.Add(static_cast<int>(material->GetShading()));
    if (material->GetShading() == Material::Shading::Sprite) return;
    for (const auto& f : material->Floats()) {
        print.Add(f.Name);
        print.Add(f.Value);
    }
    for (const auto& v : material->Vectors()) {
        print.Add(v.Name);
        print.Add(v.Value.X);
        print.Add(v.Value.Y);
        print.Add(v.Value.Z);
        print.Add(v.Value.W);
    }
}

}  // namespace

const std::vector<SdlPixelRect>& SdlChangeTracker::Track(const DrawList& list, int width, int height, Drawing& drawing) {
    if (width != mWidth || height != mHeight) mWhole = true;
    mWidth = width;
    mHeight = height;
    mScroll = {};
    mScrolled = false;
    mSnap = {};
    mRested = mResting;
    mResting = false;
    footprints(list, drawing);
    damage();
    mWhole = false;
    return mDamage;
}

void SdlChangeTracker::footprints(const DrawList& list, Drawing& drawing) {
    std::swap(mFootprints, mLastFootprints);
    mFootprints.clear();
    mCommandAreas.assign(list.Commands.size(), PixelRect{});
    mClips.clear();
    const PixelRect output{0, 0, mWidth, mHeight};
    for (std::uint32_t passIndex = 0; passIndex < list.Passes.size(); ++passIndex) {
        const DrawPass& pass = list.Passes[passIndex];
        const PixelRect clip = PixelRect::Intersection(output, PixelRect::OfViewport(pass.Viewport, mHeight));
        mClips.push_back(clip);
        SdlFingerprint clear;
        clear.Add(clip);
        clear.Add(pass.ClearViewport);
        clear.Add(pass.Background);
        mFootprints.push_back(
            {clear.Value(), clear.Value(), clear.Value(), {}, pass.ClearViewport ? clip : PixelRect{}, true, 0, passIndex});
        const std::uint32_t end =
            std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount, static_cast<std::uint32_t>(list.Commands.size()));
        for (std::uint32_t i = pass.FirstCommand; i < end; ++i) {
            const DrawCommand& command = list.Commands[i];
            // The shape is the print but for the command's place, which the anchor holds.
            SdlFingerprint shape;
            shape.Add(clip);
            shape.Add(static_cast<int>(command.Type));
            shape.Add(command.Tint);
            Vec2 anchor;
            PixelRect touched;
            SdlFingerprint print;
            if (command.Type == DrawCommand::Kind::Text) {
                if (command.TextIndex < list.Texts.size()) {
                    const DrawText& text = list.Texts[command.TextIndex];
                    shape.Add(text.Content);
                    shape.Add(text.Font);
                    shape.Add(text.FontSize);
                    shape.Add(text.Tint);
                    shape.Add(static_cast<int>(text.Alignment));
                    shape.Add(text.Bold);
                    shape.Add(text.Wrap);
                    shape.Add(text.Area.Width);
                    shape.Add(text.Area.Height);
                    anchor = {text.Area.X, text.Area.Y};
                    print.Add(text.Area);
                    if (Rect place; drawing.PlaceText(text, place)) {
                        const Rect upward{place.X, static_cast<float>(mHeight) - place.YMax(), place.Width, place.Height};
                        touched = PixelRect::Touched(upward, mHeight);
                    }
                }
            } else {
                if (command.Tex != nullptr) {
                    shape.Add(command.Tex->Id());
                    shape.Add(command.Tex->Revision());
                }
                addMaterial(shape, command.Mat);
                shape.Add(command.Bounds.Width);
                shape.Add(command.Bounds.Height);
                print.Add(command.Bounds);
                const bool inRange = std::size_t(command.FirstVertex) + command.VertexCount <= list.Vertices.size() &&
                                     std::size_t(command.FirstIndex) + command.IndexCount <= list.Indices.size();
                anchor = {command.Bounds.X, command.Bounds.Y};
                if (inRange) {
                    if (command.VertexCount > 0) anchor = list.Vertices[command.FirstVertex].Position;
                    for (std::uint32_t v = 0; v < command.VertexCount; ++v) {
                        const DrawVertex& vertex = list.Vertices[command.FirstVertex + v];
                        print.Add(vertex.Position.X);
                        print.Add(vertex.Position.Y);
                        addRelative(shape, vertex.Position.X, anchor.X);
                        addRelative(shape, vertex.Position.Y, anchor.Y);
                        shape.Add(vertex.Uv.X);
                        shape.Add(vertex.Uv.Y);
                    }
                    for (std::uint32_t n = 0; n < command.IndexCount; ++n) {
                        shape.Add(static_cast<std::uint64_t>(list.Indices[command.FirstIndex + n]));
                    }
                    touched = PixelRect::Touched(command.Bounds, mHeight);
                }
                SdlFingerprint sampling;
                drawing.AddGeometry(list, command, inRange, sampling);
                shape.Add(sampling.Value());
            }
            print.Add(shape.Value());
            touched = PixelRect::Intersection(touched, clip);
            mCommandAreas[i] = PixelRect::Bounding(mCommandAreas[i], touched);
            mFootprints.push_back({print.Value(), shape.Value(), print.Value(), anchor, touched, false, i, passIndex});
        }
    }
}

// Where this draw's footprints differ from the last draw's: a pixel outside every differing
// footprint (old or new) is touched by the same commands in the same order, so it keeps its
// colour. The lists are matched by their common start and end, then one by one where the
// middles are as long.
void SdlChangeTracker::damage() {
    mDamage.clear();
    const PixelRect output{0, 0, mWidth, mHeight};
    if (mWhole) {
        mDamage.assign(1, output);
        return;
    }
    const auto same = [](const Footprint& a, const Footprint& b) { return a.Print == b.Print && a.Area == b.Area; };
    std::size_t head = 0;
    while (head < mFootprints.size() && head < mLastFootprints.size() && same(mFootprints[head], mLastFootprints[head])) ++head;
    std::size_t tail = 0;
    while (tail < mFootprints.size() - head && tail < mLastFootprints.size() - head &&
           same(mFootprints[mFootprints.size() - 1 - tail], mLastFootprints[mLastFootprints.size() - 1 - tail])) {
        ++tail;
    }
    const std::size_t now = mFootprints.size() - head - tail;
    const std::size_t before = mLastFootprints.size() - head - tail;
    const auto add = [this](const PixelRect& r) {
        if (!r.Empty()) mDamage.push_back(r);
    };
    for (std::size_t i = 0; i < std::max(now, before); ++i) {
        const Footprint* a = i < now ? &mFootprints[head + i] : nullptr;
        const Footprint* b = i < before ? &mLastFootprints[head + i] : nullptr;
        if (now == before && same(*a, *b)) continue;
        if (a != nullptr) add(a->Area);
        if (b != nullptr) add(b->Area);
    }
    join();
    limit(MAX_DAMAGE_RECTS);
    // Scrolled, the output is moved and presented whole: worth it only for much less to redraw.
    if (!mScrollAllowed || mDamage.empty()) return;
    mPartial = mDamage;
    if (scroll() && area(mDamage) * 2 < area(mPartial)) {
        keepScroll();
        return;
    }
    mScroll = {};
    mScrolled = false;
    mSnap = {};
    mDamage = mPartial;
}

// Whether this draw is the last one's scrolled, and if so, what the move cannot give. The offset
// is that of the first command that kept its shape but not its place, from where it was drawn,
// rounded to whole pixels; the moved commands are drawn that far from where they were, the
// fraction left kept for the next draw (Snap), so that what shows never lags by half a pixel or
// more. A draw that does not scroll draws them where they are.
bool SdlChangeTracker::scroll() {
    if (!mScrollAllowed) return false;
    pair();
    bool found = false;
    Vec2 delta;
    for (const auto& [now, before] : mPairs) {
        if (now == NONE || before == NONE) continue;
        const Footprint& a = mFootprints[now];
        const Footprint& b = mLastFootprints[before];
        if (a.Print != b.Print && !a.Clear) {
            delta = a.Anchor - b.Anchor;
            found = true;
            break;
        }
    }
    const float dx = std::round(delta.X);
    const float dy = std::round(delta.Y);
    if (!found || std::fabs(dx) >= static_cast<float>(mWidth) || std::fabs(dy) >= static_cast<float>(mHeight)) return false;
    // y up in the list, y down in the output
    const Offset offset{static_cast<int>(dx), -static_cast<int>(dy)};
    const bool still = offset == Offset{};
    const Vec2 snap{dx - delta.X, dy - delta.Y};
    const PixelRect output{0, 0, mWidth, mHeight};
    bool resting = true;
    mMoved.clear();
    mDrawnOff.clear();
    mMovingPasses.assign(mClips.size(), false);
    std::vector<std::pair<std::size_t, std::size_t>> others;
    for (const auto& [now, before] : mPairs) {
        const Footprint* a = now != NONE ? &mFootprints[now] : nullptr;
        const Footprint* b = before != NONE ? &mLastFootprints[before] : nullptr;
        const bool same = a != nullptr && b != nullptr && a->Print == b->Print && a->Area == b->Area;
        if ((a != nullptr && a->Clear) || (b != nullptr && b->Clear)) {
            if (!same) return false;
            continue;  // a flat colour over its pass, which moves into itself
        }
        if (a != nullptr && b != nullptr && !same) {
            const Vec2 step = a->Anchor - b->Anchor;
            if (std::fabs(step.X - delta.X) <= WHOLE_EPSILON && std::fabs(step.Y - delta.Y) <= WHOLE_EPSILON) {
                mMoved.emplace_back(now, before);
                mMovingPasses[a->Pass] = true;
                resting = resting && a->Print == b->Raw;
                continue;
            }
        }
        if (same && still) continue;  // where it was, and so is everything around it
        others.emplace_back(now, before);
    }
    std::vector<PixelRect> damage;
    for (const auto& [now, before] : others) {
        const Footprint* a = now != NONE ? &mFootprints[now] : nullptr;
        const Footprint* b = before != NONE ? &mLastFootprints[before] : nullptr;
        const bool same = a != nullptr && b != nullptr && a->Print == b->Print && a->Area == b->Area;
        if (a != nullptr && !same && mMovingPasses[a->Pass]) {
            // Redrawn among the moved commands of its pass (an item that came into the view or
            // moves on its own), it is drawn off its place as they are: the scene stays one, and
            // the next step moves it with the rest instead of redrawing it again.
            mDrawnOff.push_back(now);
            damage.push_back(snap == Vec2{} ? a->Area : PixelRect::Intersection(grown(a->Area), output));
        } else if (a != nullptr) {
            damage.push_back(a->Area);
        }
        if (b != nullptr) damage.push_back(moved(b->Area, offset.X, offset.Y));
    }
    std::vector<PixelRect> strips;
    addUncovered(strips, output, offset.X, offset.Y);
    for (const PixelRect& clip : mClips) {
        addUncovered(strips, clip, offset.X, offset.Y);
        addUncovered(strips, moved(clip, offset.X, offset.Y), -offset.X, -offset.Y);
    }
    mDamage.clear();
    for (const PixelRect& r : damage) {
        const PixelRect within = PixelRect::Intersection(r, output);
        if (!within.Empty()) mDamage.push_back(within);
    }
    join();
    // A strip along an edge crosses pieces of the interface there: joined, the two would make a
    // band the window's height and the pieces' width, so the strip keeps only what they lack.
    for (const PixelRect& strip : strips) {
        mPieces.assign(1, PixelRect::Intersection(strip, output));
        for (const PixelRect& r : mDamage) {
            mCut.clear();
            for (const PixelRect& piece : mPieces) {
                const PixelRect overlap = PixelRect::Intersection(piece, r);
                if (overlap.Empty()) {
                    mCut.push_back(piece);
                } else {
                    addOutside(mCut, piece, overlap);
                }
            }
            std::swap(mPieces, mCut);
        }
        for (const PixelRect& piece : mPieces) {
            if (!piece.Empty()) mDamage.push_back(piece);
        }
    }
    join();
    // The list drawn a third time: the camera is at rest, and the scene is drawn at its place.
    resting = resting && still;
    if (resting && mRested) return false;
    mRestingNow = resting;
    mSnap = snap;
    mScroll = offset;
    mScrolled = true;
    limit(MAX_SCROLLED_RECTS);
    return true;
}

// This draw's footprints matched with the last draw's of the same shape, in order: a command
// that came (an item moving into the view) or went is paired with none, and those matched keep
// their order, which is what the pixels of the ones moved depend on.
void SdlChangeTracker::pair() {
    mPairs.clear();
    std::size_t before = 0;
    for (std::size_t now = 0; now < mFootprints.size(); ++now) {
        std::size_t match = before;
        while (match < mLastFootprints.size() && mLastFootprints[match].Shape != mFootprints[now].Shape) ++match;
        if (match == mLastFootprints.size()) {
            mPairs.emplace_back(now, NONE);
            continue;
        }
        for (; before < match; ++before) mPairs.emplace_back(NONE, before);
        mPairs.emplace_back(now, match);
        before = match + 1;
    }
    for (; before < mLastFootprints.size(); ++before) mPairs.emplace_back(NONE, before);
}

void SdlChangeTracker::keepScroll() {
    const PixelRect output{0, 0, mWidth, mHeight};
    mResting = mRestingNow;
    // The moved commands are drawn at the whole offset from where they were drawn, those redrawn
    // among them at the snap from their place: the same fraction off. Off their place, a command
    // is told from one drawn where it is, and its pixels may reach a pixel further than its
    // place gives.
    mSnapped.assign(mCommandAreas.size(), false);
    const auto drawOff = [&](Footprint& a) {
        mSnapped[a.Command] = true;
        if (mSnap == Vec2{}) return;
        SdlFingerprint off;
        off.Add(a.Print);
        off.Add(mSnap.X);
        off.Add(mSnap.Y);
        a.Print = off.Value();
        a.Area = PixelRect::Intersection(grown(a.Area), output);
        mCommandAreas[a.Command] = PixelRect::Intersection(grown(mCommandAreas[a.Command]), output);
    };
    for (const auto& [now, before] : mMoved) {
        Footprint& a = mFootprints[now];
        a.Anchor = mLastFootprints[before].Anchor + Vec2{static_cast<float>(mScroll.X), -static_cast<float>(mScroll.Y)};
        drawOff(a);
    }
    for (const std::size_t now : mDrawnOff) {
        Footprint& a = mFootprints[now];
        a.Anchor = a.Anchor + mSnap;
        drawOff(a);
    }
}

void SdlChangeTracker::join() {
    // Overlapping rectangles, and those whose bounding rectangle is little more than the two,
    // become one: fewer passes over the list, and no pixel drawn twice. The first pair in order
    // that joins is joined, again and again; after a join only the pairs with the joined
    // rectangle can have changed, so the rectangles before it are tried against it alone.
    const auto joins = [this](std::size_t i, std::size_t j) {
        const PixelRect joined = PixelRect::Bounding(mDamage[i], mDamage[j]);
        const bool overlap = !PixelRect::Intersection(mDamage[i], mDamage[j]).Empty();
        if (!overlap && joined.Area() > mDamage[i].Area() + mDamage[j].Area()) return false;
        mDamage[i] = joined;
        mDamage.erase(mDamage.begin() + static_cast<std::ptrdiff_t>(j));
        return true;
    };
    std::size_t joined = 0;  // the rectangle last joined; those before it join no other
    for (std::size_t i = 0; i < mDamage.size();) {
        bool merged = false;
        if (i < joined) {
            merged = joins(i, joined);
        } else {
            for (std::size_t j = i + 1; j < mDamage.size() && !merged; ++j) merged = joins(i, j);
        }
        if (merged) {
            joined = i;
            i = 0;
        } else {
            ++i;
        }
    }
}

void SdlChangeTracker::limit(std::size_t most) {
    const PixelRect output{0, 0, mWidth, mHeight};
    if (mDamage.size() > most) {
        PixelRect all = mDamage.front();
        for (const PixelRect& r : mDamage) all = PixelRect::Bounding(all, r);
        mDamage.assign(1, all);
    }
    for (PixelRect& r : mDamage) r = PixelRect::Intersection(r, output);
    std::erase_if(mDamage, [](const PixelRect& r) { return r.Empty(); });
}

}  // namespace engine
