// Where redrawing a region of the output can start: in software every pixel costs, so nothing
// drawn before opaque rectangles that together cover the region (with no viewport clipping them)
// is drawn, nor anything before a pass that clears a viewport holding the whole region. The
// rectangles counted are upright quads at full alpha that span the region's height from its left
// or right edge — a full-screen layer, or a closed two-leaf curtain — so drawing starts at the
// earliest of those that close the gap; else at the start of the list.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

class SdlOcclusion final {
public:
    struct FirstVisible final {
        std::size_t Pass = 0;
        std::uint32_t Command = 0;
        bool Covered = false;  // what is drawn from there on covers the whole region
        bool Cleared = false;  // the pass drawing starts with clears the whole region first
    };

    /// A command whose quad is an upright rectangle, so that its bounds are its shape.
    static bool IsUprightQuad(const DrawList& list, const DrawCommand& command);

    /// Where drawing region (y up) starts; isOpaque(command) tells a command whose every texel is
    /// opaque.
    template <class IsOpaque>
    static FirstVisible Find(const DrawList& list, const Rect& region, const IsOpaque& isOpaque) {
        float left = region.X;        // covered from the left edge to here
        float right = region.XMax();  // and from here to the right edge
        for (std::size_t p = list.Passes.size(); p-- > 0;) {
            const DrawPass& pass = list.Passes[p];
            if (!covers(pass.Viewport, region)) continue;
            const std::uint32_t end =
                std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount, static_cast<std::uint32_t>(list.Commands.size()));
            for (std::uint32_t i = end; i-- > pass.FirstCommand;) {
                const DrawCommand& command = list.Commands[i];
                const Rect& b = command.Bounds;
                if (b.Y > region.Y || b.YMax() < region.YMax() || command.Tint.A < 1.0f || !isOpaque(command) ||
                    !IsUprightQuad(list, command)) {
                    continue;
                }
                if (b.X <= left) left = std::max(left, b.XMax());
                if (b.XMax() >= right) right = std::min(right, b.X);
                if (left >= right + 1.0f) return {p, i, true, false};
            }
            if (pass.ClearViewport) return {p, pass.FirstCommand, false, true};
        }
        return {};
    }

private:
    static bool covers(const Rect& outer, const Rect& inner) {
        return outer.X <= inner.X && outer.Y <= inner.Y && outer.XMax() >= inner.XMax() && outer.YMax() >= inner.YMax();
    }
};

}  // namespace engine
