#include "engine/backend/sdl/SdlChangeTracker.h"

#include "engine/backend/sdl/SdlFingerprint.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

using PixelRect = SdlPixelRect;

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
    footprints(list, drawing);
    damage();
    mWhole = false;
    return mDamage;
}

void SdlChangeTracker::footprints(const DrawList& list, Drawing& drawing) {
    std::swap(mFootprints, mLastFootprints);
    mFootprints.clear();
    mCommandAreas.assign(list.Commands.size(), PixelRect{});
    const PixelRect output{0, 0, mWidth, mHeight};
    for (const DrawPass& pass : list.Passes) {
        const PixelRect clip = PixelRect::Intersection(output, PixelRect::OfViewport(pass.Viewport, mHeight));
        SdlFingerprint clear;
        clear.Add(clip);
        clear.Add(pass.ClearViewport);
        clear.Add(pass.Background);
        mFootprints.push_back({clear.Value(), pass.ClearViewport ? clip : PixelRect{}});
        const std::uint32_t end =
            std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount, static_cast<std::uint32_t>(list.Commands.size()));
        for (std::uint32_t i = pass.FirstCommand; i < end; ++i) {
            const DrawCommand& command = list.Commands[i];
            SdlFingerprint print;
            print.Add(clip);
            print.Add(static_cast<int>(command.Type));
            print.Add(command.Tint);
            PixelRect touched;
            if (command.Type == DrawCommand::Kind::Text) {
                if (command.TextIndex < list.Texts.size()) {
                    const DrawText& text = list.Texts[command.TextIndex];
                    print.Add(text.Content);
                    print.Add(text.Font);
                    print.Add(text.FontSize);
                    print.Add(text.Tint);
                    print.Add(static_cast<int>(text.Alignment));
                    print.Add(text.Bold);
                    print.Add(text.Wrap);
                    print.Add(text.Area);
                    if (Rect place; drawing.PlaceText(text, place)) {
                        const Rect upward{place.X, static_cast<float>(mHeight) - place.YMax(), place.Width, place.Height};
                        touched = PixelRect::Touched(upward, mHeight);
                    }
                }
            } else {
                if (command.Tex != nullptr) {
                    print.Add(command.Tex->Id());
                    print.Add(command.Tex->Revision());
                }
                addMaterial(print, command.Mat);
                print.Add(command.Bounds);
                const bool inRange = std::size_t(command.FirstVertex) + command.VertexCount <= list.Vertices.size() &&
                                     std::size_t(command.FirstIndex) + command.IndexCount <= list.Indices.size();
                if (inRange) {
                    for (std::uint32_t v = 0; v < command.VertexCount; ++v) {
                        const DrawVertex& vertex = list.Vertices[command.FirstVertex + v];
                        print.Add(vertex.Position.X);
                        print.Add(vertex.Position.Y);
                        print.Add(vertex.Uv.X);
                        print.Add(vertex.Uv.Y);
                    }
                    for (std::uint32_t n = 0; n < command.IndexCount; ++n) {
                        print.Add(static_cast<std::uint64_t>(list.Indices[command.FirstIndex + n]));
                    }
                    touched = PixelRect::Touched(command.Bounds, mHeight);
                }
                drawing.AddGeometry(list, command, inRange, print);
            }
            touched = PixelRect::Intersection(touched, clip);
            mCommandAreas[i] = PixelRect::Bounding(mCommandAreas[i], touched);
            mFootprints.push_back({print.Value(), touched});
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
        mDamage.push_back(output);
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
    // Overlapping rectangles, and those whose bounding rectangle is little more than the two,
    // become one: fewer passes over the list, and no pixel drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < mDamage.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < mDamage.size(); ++j) {
                const PixelRect joined = PixelRect::Bounding(mDamage[i], mDamage[j]);
                const bool overlap = !PixelRect::Intersection(mDamage[i], mDamage[j]).Empty();
                if (overlap || joined.Area() <= mDamage[i].Area() + mDamage[j].Area()) {
                    mDamage[i] = joined;
                    mDamage.erase(mDamage.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (mDamage.size() > MAX_DAMAGE_RECTS) {
        PixelRect all = mDamage.front();
        for (const PixelRect& r : mDamage) all = PixelRect::Bounding(all, r);
        mDamage.assign(1, all);
    }
    for (PixelRect& r : mDamage) r = PixelRect::Intersection(r, output);
    std::erase_if(mDamage, [](const PixelRect& r) { return r.Empty(); });
}

}  // namespace engine
