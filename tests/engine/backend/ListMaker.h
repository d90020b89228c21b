// Hand-made draw lists for the SDL backend's tests, so that drawing is tested apart from how
// lists are built: passes, upright quads, quads from four corners and texts, each command counted
// into the last pass begun.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

namespace engine::testing {

// Each command stores where its data begins, read from the array's size before the data is
// appended. Pass has to come before the first Quad, Corners or Text, because add counts into the
// last pass. Textures and materials are held as raw pointers, so they must outlive the use of the
// list.
class ListMaker final {
public:
    explicit ListMaker(int width, int height) {
        mList.ScreenWidth = width;
        mList.ScreenHeight = height;
    }
    void Pass(DrawPass::Kind kind, Rect viewport, bool clear, Color background = Color::Black()) {
        DrawPass pass;
        pass.Type = kind;
        pass.Viewport = viewport;
        pass.ClearViewport = clear;
        pass.Background = background;
        // The pass begins where the commands now end and grows in add, so the passes cover
        // consecutive ranges that don't overlap.
        pass.FirstCommand = static_cast<std::uint32_t>(mList.Commands.size());
        mList.Passes.push_back(pass);
    }
    void Quad(Rect r, Color tint, const Texture* texture = nullptr, const Material* material = nullptr) {
        DrawCommand c;
        c.Type = DrawCommand::Kind::Sprite;
        c.Tex = texture;
        c.Mat = material != nullptr ? material : mSprite.get();
        c.Tint = tint;
        // Read before the pushes below: for a second quad FirstVertex is 4 and FirstIndex is 6.
        c.FirstVertex = static_cast<std::uint32_t>(mList.Vertices.size());
        c.VertexCount = 4;
        c.FirstIndex = static_cast<std::uint32_t>(mList.Indices.size());
        c.IndexCount = 6;
        c.Bounds = r;
        mList.Vertices.push_back({{r.X, r.Y}, {0, 0}});
        mList.Vertices.push_back({{r.XMax(), r.Y}, {1, 0}});
        mList.Vertices.push_back({{r.XMax(), r.YMax()}, {1, 1}});
        mList.Vertices.push_back({{r.X, r.YMax()}, {0, 1}});
        // Two triangles sharing the diagonal from corner 0 to corner 2. The indices count from the
        // command's own first vertex, so they are the same six for each quad.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mList.Indices.push_back(i);
        add(c);
    }
    /// A quad from its four corners (lower-left, lower-right, upper-right, upper-left of the sprite).
    void Corners(const Vec2 (&corners)[4], const Texture* texture) {
        // Type, Tint and Bounds keep the defaults of DrawCommand, so a test that relies on a
        // command's area can't take it from here.
        DrawCommand c;
        c.Tex = texture;
        c.Mat = mSprite.get();
        c.FirstVertex = static_cast<std::uint32_t>(mList.Vertices.size());
        c.VertexCount = 4;
        c.FirstIndex = static_cast<std::uint32_t>(mList.Indices.size());
        c.IndexCount = 6;
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) mList.Vertices.push_back({corners[i], uvs[i]});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mList.Indices.push_back(i);
        add(c);
    }
    void Text(std::string content, Rect area, Color tint, float size) {
        DrawText t;
        t.Content = std::move(content);
        t.Area = area;
        t.Tint = tint;
        t.FontSize = size;
        t.Alignment = TextAlignment::MiddleCenter;
        DrawCommand c;
        c.Type = DrawCommand::Kind::Text;
        // The index of the text pushed below, so it has to be read before the push.
        c.TextIndex = static_cast<std::uint32_t>(mList.Texts.size());
        c.Bounds = area;
        mList.Texts.push_back(t);
        add(c);
    }
    const DrawList& List() const { return mList; }

private:
    void add(const DrawCommand& c) {
        mList.Commands.push_back(c);
        ++mList.Passes.back().CommandCount;
    }
    DrawList mList;
    // Shared by the quads that name no material; the commands point at it, so it must live as long
    // as the list.
    std::shared_ptr<Material> mSprite = Material::Create("sprite", Material::Shading::Sprite);
};

}  // namespace engine::testing
