/*
 * Makes, frees and scales SDL textures through helpers that keep no state of their own. Upload
 * passes what it creates to Configure, while ScaleInto borrows the renderer for one copy by
 * pointing it at another texture.
 */
#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>

namespace engine {

void SdlTextures::Configure(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

SDL_Texture* SdlTextures::Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) Configure(texture);
    return texture;
}

void SdlTextures::Destroy(SDL_Texture*& texture) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = nullptr;
}

bool SdlTextures::ScaleInto(SDL_Renderer* renderer, SDL_Texture* into, SDL_Texture* texture, const SDL_Rect& source,
                            const SDL_Rect& to) {
    // Read before the target changes, because switching targets also changes the clip that SDL
    // reports.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &clip);
    if (SDL_SetRenderTarget(renderer, into) != 0) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer, texture, &source, &to);
    SDL_SetRenderTarget(renderer, nullptr);
    // An unclipped renderer needs null here: a rectangle, even an empty one, would switch clipping
    // on.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return true;
}

}  // namespace engine
