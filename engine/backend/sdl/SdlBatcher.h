// Gathers the triangles of a frame drawn whole into runs that share a texture (or none, for flat
// colours) and hands each run to SDL in one SDL_RenderGeometryRaw call: on a GPU a draw call
// costs far more than its vertices, and a hidden-object scene is dozens of sprites from few
// pictures. Vertices are in SDL's output pixels (y down) with their colour (the tint; a texture
// is modulated by it) and normalised texture coordinates (v down). Every texture is drawn
// blended with straight alpha and no colour or alpha modulation of its own.
//
// A run ends where the texture changes, at Flush (which the caller must call before changing the
// clip rectangle, and at the end of a frame) and nowhere else, so the order of drawing is kept.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlBatcher final {
public:
    /// Laid out as SDL_Color.
    struct Colour final {
        std::uint8_t R = 255;
        std::uint8_t G = 255;
        std::uint8_t B = 255;
        std::uint8_t A = 255;
    };
    struct Vertex final {
        float X = 0.0f;
        float Y = 0.0f;
        Colour Tint;
        float U = 0.0f;
        float V = 0.0f;
    };

    /// The renderer must outlive this object.
    explicit SdlBatcher(SDL_Renderer* renderer);

    /// Adds triangles (three indices each, relative to the first of these vertices) drawn with
    /// texture, or as flat colours with none.
    void Add(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Adds a quad: corners in order around it, drawn as the triangles 0-1-2 and 0-2-3.
    void AddQuad(SDL_Texture* texture, const Vertex (&corners)[4]);
    /// Draws the run gathered so far.
    void Flush();
    /// SDL calls made since the last ResetCalls.
    int Calls() const { return mCalls; }
    void ResetCalls() { mCalls = 0; }

private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mTexture = nullptr;
    std::vector<Vertex> mVertices;
    std::vector<int> mIndices;
    int mCalls = 0;
};

}  // namespace engine
