// What every part of the renderer does alike with the SDL textures it makes: pictures blend with
// straight alpha and sample linearly (interface pictures are drawn smaller or larger than
// painted, and nearest sampling would leave their outlines ragged), a texture is destroyed and
// forgotten in one step, and a picture is scaled into another texture plainly, leaving the
// renderer's target and clip as they were.
#pragma once

struct SDL_Rect;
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
    /// Scales the source of texture into to, a rectangle of into (a target texture): no blend,
    /// no tint. False when into cannot be drawn into; true when one draw call was made.
    static bool ScaleInto(SDL_Renderer* renderer, SDL_Texture* into, SDL_Texture* texture, const SDL_Rect& source,
                          const SDL_Rect& to);
};

}  // namespace engine
