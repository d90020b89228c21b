/*
 * Collects vertices and indices until the texture changes or Flush is called, then issues them as
 * one draw. AddQuad goes through Add, and Flush empties both buffers but leaves the current
 * texture set for what follows.
 */
#include "engine/backend/sdl/SdlBatcher.h"

#include <SDL.h>

#include <cstddef>

namespace engine {

// Flush hands Tint to SDL through a pointer cast, which holds only while the two layouts match.
static_assert(sizeof(SdlBatcher::Colour) == sizeof(SDL_Color) && offsetof(SDL_Color, a) == offsetof(SdlBatcher::Colour, A));

SdlBatcher::SdlBatcher(SDL_Renderer* renderer) : mRenderer(renderer) {}

void SdlBatcher::Add(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (vertices.empty() || indices.empty()) return;
    if (texture != mTexture) {
        // Must come before mTexture changes, as Flush draws the gathered run with it.
        Flush();
        mTexture = texture;
    }
    // Shifts indices into the shared buffer: after 4 vertices, a quad's 0,1,2,0,2,3 become
    // 4,5,6,4,6,7.
    const int first = static_cast<int>(mVertices.size());
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    // A triangle with a corner past the vertices given is dropped whole.
    for (std::size_t t = 0; t + 3 <= indices.size(); t += 3) {
        if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() || indices[t + 2] >= vertices.size()) continue;
        for (std::size_t k = t; k < t + 3; ++k) mIndices.push_back(first + static_cast<int>(indices[k]));
    }
}

void SdlBatcher::AddQuad(SDL_Texture* texture, const Vertex (&corners)[4]) {
    static constexpr std::uint32_t QUAD[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, QUAD);
}

void SdlBatcher::Flush() {
    // Vertices whose triangles were all dropped leave no indices and cost no call.
    if (!mIndices.empty()) {
        if (mTexture != nullptr) {
            SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(mTexture, 255, 255, 255);
            SDL_SetTextureAlphaMod(mTexture, 255);
        } else {
            SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        }
        constexpr int STRIDE = sizeof(Vertex);
        // Each pointer starts at a field of the first vertex and steps by a whole Vertex.
        SDL_RenderGeometryRaw(mRenderer, mTexture, &mVertices.front().X, STRIDE, reinterpret_cast<const SDL_Color*>(&mVertices.front().Tint), STRIDE,
                              mTexture != nullptr ? &mVertices.front().U : nullptr, STRIDE, static_cast<int>(mVertices.size()),
                              mIndices.data(), static_cast<int>(mIndices.size()), sizeof(int));
        ++mCalls;
    }
    mVertices.clear();
    mIndices.clear();
}

}  // namespace engine
