#include "engine/backend/sdl/SdlScaledCopies.h"

#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlScaledCopies::SdlScaledCopies(SDL_Renderer* renderer, const SdlDrawClock& clock) : mRenderer(renderer), mClock(clock) {}

SdlScaledCopies::~SdlScaledCopies() {
    for (Copy& copy : mCopies) SdlTextures::Destroy(copy.Image);
}

SDL_Texture* SdlScaledCopies::Find(SDL_Texture* texture, Key key, const SdlPixelRect& source, int width, int height,
                                   bool needed) {
    Copy* found = nullptr;
    for (Copy& copy : mCopies) {
        if (copy.Source.Id == key.Id && copy.Source.Revision == key.Revision && copy.From == source && copy.Width == width &&
            copy.Height == height) {
            found = &copy;
            break;
        }
    }
    if (found != nullptr) found->LastDraw = mClock.Now();
    if (found != nullptr && found->Image != nullptr) return found->Image;
    if (found == nullptr && !needed) {
        mCopies.push_back({key, source, width, height, nullptr, mClock.Now()});
        return nullptr;
    }
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    // Scaled in the picture's own format with neither blending nor tint, as SDL scales one into
    // its scratch surface before blending it: the copy then draws the very same pixels.
    SDL_Texture* image = SDL_CreateTexture(mRenderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (image == nullptr) return nullptr;
    if (!SdlTextures::ScaleInto(mRenderer, image, texture, source.ToSdl(), {0, 0, width, height})) {
        SDL_DestroyTexture(image);
        return nullptr;
    }
    ++mCalls;
    if (found != nullptr) {
        found->Image = image;
    } else {
        mCopies.push_back({key, source, width, height, image, mClock.Now()});
    }
    return image;
}

void SdlScaledCopies::Evict() {
    std::erase_if(mCopies, [&](Copy& copy) {
        if (!mClock.Stale(copy.LastDraw)) return false;
        SdlTextures::Destroy(copy.Image);
        return true;
    });
}

std::size_t SdlScaledCopies::Count() const {
    const auto made = [](const Copy& c) { return c.Image != nullptr; };
    return static_cast<std::size_t>(std::count_if(mCopies.begin(), mCopies.end(), made));
}

}  // namespace engine
