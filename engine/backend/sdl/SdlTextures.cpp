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

}  // namespace engine
