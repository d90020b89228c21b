// What every part of the renderer does alike with the SDL textures it makes: pictures blend with
// straight alpha and sample linearly (interface pictures are drawn smaller or larger than
// painted, and nearest sampling would leave their outlines ragged), and a texture is destroyed
// and forgotten in one step.
#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SdlTextures final {
    /// Blended, sampled linearly.
    static void Configure(SDL_Texture* texture);
    /// The surface as a configured texture; null when SDL cannot make one.
    static SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface);
    /// Destroys the texture, if any, and leaves null in its place.
    static void Destroy(SDL_Texture*& texture);
};

}  // namespace engine
