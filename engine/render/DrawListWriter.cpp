/*
 * Appends to a DrawList so that every command's ranges match the shared arrays. Quad goes through
 * Polygon, which copies the vertices and builds the fan; both Text overloads add a command and the
 * entry it indexes. Each new command is counted in the last pass, so a pass's commands stay
 * contiguous. The writer holds nothing but a reference to the list, so a second writer can carry
 * on where the first stopped.
 */
#include "engine/render/DrawListWriter.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

void DrawListWriter::BeginPass(DrawPass::Kind kind, Rect viewport, bool clear, Color background) {
    DrawPass pass;
    pass.Type = kind;
    pass.Viewport = viewport;
    pass.ClearViewport = clear;
    pass.Background = background;
    pass.FirstCommand = static_cast<std::uint32_t>(mList.Commands.size());
    mList.Passes.push_back(pass);
}

// The returned reference holds only until the next command is added, because the vector may then
// reallocate.
DrawCommand& DrawListWriter::addCommand(DrawCommand::Kind kind, Color tint) {
    // A command must belong to a pass; without one, a full-screen canvas pass is opened so that
    // back() below is valid.
    if (mList.Passes.empty()) BeginPass(DrawPass::Kind::Canvas, {0, 0, float(mList.ScreenWidth), float(mList.ScreenHeight)});
    DrawCommand& c = mList.Commands.emplace_back();
    c.Type = kind;
    c.Tint = tint;
    ++mList.Passes.back().CommandCount;
    return c;
}

void DrawListWriter::Polygon(DrawCommand::Kind kind, std::span<const DrawVertex> vertices, Color tint,
                             const Texture* texture, const Material* material) {
    // Rejected before addCommand, so no empty command is left in the pass.
    if (vertices.size() < 3 || tint.A <= 0.0f) return;
    const Material* mat = material != nullptr ? material : Material::Default().get();
    DrawCommand& c = addCommand(kind, tint);
    c.Tex = texture;
    c.Mat = mat;
    // The revisions are copied into the command so that SameContent notices a texture or material
    // that changed behind the same pointer.
    c.TextureRevision = texture != nullptr ? texture->Revision() : 0;
    c.MaterialRevision = mat->Revision();
    c.FirstVertex = static_cast<std::uint32_t>(mList.Vertices.size());
    c.VertexCount = static_cast<std::uint32_t>(vertices.size());
    c.FirstIndex = static_cast<std::uint32_t>(mList.Indices.size());
    float x0 = vertices[0].Position.X, x1 = x0, y0 = vertices[0].Position.Y, y1 = y0;
    for (const DrawVertex& v : vertices) {
        mList.Vertices.push_back(v);
        x0 = std::min(x0, v.Position.X);
        x1 = std::max(x1, v.Position.X);
        y0 = std::min(y0, v.Position.Y);
        y1 = std::max(y1, v.Position.Y);
    }
    // Four vertices give the triangles 0,1,2 and 0,2,3. The indices count from FirstVertex, not
    // from the start of the shared array.
    for (std::uint32_t i = 1; i + 1 < c.VertexCount; ++i) {
        mList.Indices.push_back(0);
        mList.Indices.push_back(i);
        mList.Indices.push_back(i + 1);
    }
    c.IndexCount = static_cast<std::uint32_t>(mList.Indices.size()) - c.FirstIndex;
    c.Bounds = {x0, y0, x1 - x0, y1 - y0};
}

void DrawListWriter::Quad(DrawCommand::Kind kind, const Vec2 (&corners)[4], Rect uv, Color tint,
                          const Texture* texture, const Material* material) {
    const DrawVertex v[4] = {{corners[0], {uv.X, uv.Y}},
                             {corners[1], {uv.XMax(), uv.Y}},
                             {corners[2], {uv.XMax(), uv.YMax()}},
                             {corners[3], {uv.X, uv.YMax()}}};
    Polygon(kind, v, tint, texture, material);
}

void DrawListWriter::Text(DrawText text) {
    if (text.Content.empty() || text.Tint.A <= 0.0f) return;
    DrawCommand& c = addCommand(DrawCommand::Kind::Text, text.Tint);
    c.TextIndex = static_cast<std::uint32_t>(mList.Texts.size());
    c.Bounds = text.Area;
    // Moved last, since the tint and area are read from text above.
    mList.Texts.push_back(std::move(text));
}

void DrawListWriter::Text(std::string_view content, std::string_view font, const DrawText& layout) {
    if (content.empty() || layout.Tint.A <= 0.0f) return;
    DrawCommand& c = addCommand(DrawCommand::Kind::Text, layout.Tint);
    c.TextIndex = static_cast<std::uint32_t>(mList.Texts.size());
    c.Bounds = layout.Area;
    auto& spare = mList.mSpareTexts;
    DrawText& text = mList.Texts.emplace_back();
    // A spare still carries an earlier frame's values, so every field has to be assigned below; a
    // field added to DrawText needs its line here too.
    if (!spare.empty()) {
        text = std::move(spare.back());
        spare.pop_back();
    }
    text.Content.assign(content);
    text.Font.assign(font);
    text.FontSize = layout.FontSize;
    text.Tint = layout.Tint;
    text.Alignment = layout.Alignment;
    text.Bold = layout.Bold;
    text.Wrap = layout.Wrap;
    text.Area = layout.Area;
}

}  // namespace engine
