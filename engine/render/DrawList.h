// What a backend draws in one frame, in order, in screen pixels (origin at the lower-left
// corner of the screen, y up; a backend whose surface has y down flips it).
//
// The list is a sequence of passes. A camera pass (one per enabled camera, by depth) first
// clears its viewport with the camera's background colour and then draws the sprites the camera
// sees, sorted by order, clipped to the viewport. A canvas pass (one per canvas, by sort order)
// draws the UI over the whole screen: images and texts in tree order.
//
// Geometry is shared: every command owns a range of the vertex and index arrays (triangles,
// three indices each, relative to the command's first vertex). A sprite or a simple image is a
// quad (lower-left, lower-right, upper-right, upper-left); a filled image is the part of it the
// fill amount leaves; a sliced image is nine such quads, one command each. Texture coordinates are normalised with their origin at the texture's
// lower-left corner. Colours carry straight alpha with every canvas group's alpha already
// multiplied in. A command without a texture is a flat colour.
//
// Texture and material pointers are valid until the next World step. Revision is bumped by the
// builder whenever a frame's list differs from the previous one (geometry, colours, texts, or a
// texture's or material's own revision), so a window backend can skip redrawing a still frame.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextAlignment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Material;
class Texture;

struct DrawVertex final {
    Vec2 Position;  // screen pixels
    Vec2 Uv;        // normalised texture coordinates
    constexpr bool operator==(const DrawVertex&) const = default;
};

/// A text label, laid out and rasterised by the backend.
struct DrawText final {
    std::string Content;
    std::string Font;  // empty: the default font
    float FontSize = 14.0f;  // screen pixels (canvas scale and object scale applied)
    Color Tint;
    TextAlignment Alignment = TextAlignment::UpperLeft;
    bool Bold = false;
    bool Wrap = true;  // wrap at the rectangle's width; otherwise break only at the text's line breaks
    Rect Area;         // screen pixels
    bool operator==(const DrawText&) const = default;
};

struct DrawCommand final {
    enum class Kind { Sprite, Image, Text };

    Kind Type = Kind::Sprite;
    const Texture* Tex = nullptr;    // nullptr: a flat colour (or a text)
    const Material* Mat = nullptr;   // never nullptr for geometry: the default sprite material at least
    std::uint64_t TextureRevision = 0;
    std::uint64_t MaterialRevision = 0;
    Color Tint;
    std::uint32_t FirstVertex = 0;
    std::uint32_t VertexCount = 0;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    std::uint32_t TextIndex = 0;  // into Texts, for Kind::Text
    /// Screen-space bounds of the command's vertices (or the text's area).
    Rect Bounds;
    bool operator==(const DrawCommand&) const = default;
};

struct DrawPass final {
    enum class Kind { Camera, Canvas };

    Kind Type = Kind::Camera;
    Rect Viewport;             // screen pixels; commands are clipped to it
    bool ClearViewport = false;
    Color Background = Color::Black();
    std::uint32_t FirstCommand = 0;
    std::uint32_t CommandCount = 0;
    bool operator==(const DrawPass&) const = default;
};

class DrawList final {
public:
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    std::vector<DrawPass> Passes;
    std::vector<DrawCommand> Commands;
    std::vector<DrawVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<DrawText> Texts;

    /// Bumped each time a frame's content differs from the previous frame's.
    std::uint64_t Revision() const { return mRevision; }

    /// Empties the content, keeping the capacity (and the revision).
    void Clear();
    /// Same passes, commands, geometry and texts (the revision is not compared).
    bool SameContent(const DrawList& other) const;

private:
    friend class DrawListBuilder;
    friend class DrawListWriter;
    std::uint64_t mRevision = 0;
    // Texts of earlier frames, kept by Clear so that their strings' storage is reused.
    std::vector<DrawText> mSpareTexts;
};

}  // namespace engine
