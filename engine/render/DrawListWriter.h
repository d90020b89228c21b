// Appends passes, shapes and texts to a DrawList, keeping the shared vertex and index arrays,
// the command ranges and the bounds consistent. Used by the builder and by the UI graphics
// that describe themselves.
#pragma once

#include "engine/render/DrawList.h"

#include <span>
#include <string_view>

namespace engine {

class Material;
class Texture;

class DrawListWriter final {
public:
    explicit DrawListWriter(DrawList& list) : mList(list) {}

    /// Opens a pass; the commands that follow belong to it until the next BeginPass.
    void BeginPass(DrawPass::Kind kind, Rect viewport, bool clear = false, Color background = Color::Black());
    /// A convex polygon in screen pixels, drawn as a fan from its first vertex. Fewer than three
    /// vertices, or a fully transparent colour, add nothing. A null material means the default.
    void Polygon(DrawCommand::Kind kind, std::span<const DrawVertex> vertices, Color tint, const Texture* texture,
                 const Material* material);
    /// A quad: corners lower-left, lower-right, upper-right, upper-left; uv the texture rectangle.
    void Quad(DrawCommand::Kind kind, const Vec2 (&corners)[4], Rect uv, Color tint, const Texture* texture,
              const Material* material);
    /// A text; empty strings and fully transparent colours add nothing.
    void Text(DrawText text);
    /// The same text with its strings given apart (layout's own are ignored): they are copied
    /// into storage the list reuses, so a steady frame allocates nothing for its labels.
    void Text(std::string_view content, std::string_view font, const DrawText& layout);

    DrawList& List() { return mList; }

private:
    DrawCommand& addCommand(DrawCommand::Kind kind, Color tint);

    DrawList& mList;
};

}  // namespace engine
