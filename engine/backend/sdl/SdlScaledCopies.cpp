#include "engine/backend/sdl/SdlScaledCopies.h"

#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

SdlScaledCopies::SdlScaledCopies(SDL_Renderer* renderer, const SdlDrawClock& clock) : mRenderer(renderer), mClock(clock) {}

SdlScaledCopies::~SdlScaledCopies() {
    for (Copy& copy : mCopies) SdlTextures::Destroy(copy.Image);
}

SDL_Texture* SdlScaledCopies::Find(SDL_Texture* texture, Key key, const SdlPixelRect& source, int width, int height,
                                   bool needed) {
    const auto same = [&](const Copy& copy) {
        return copy.Source.Id == key.Id && copy.Source.Revision == key.Revision && copy.From == source && copy.Width == width &&
               copy.Height == height;
    };
    const auto found = std::find_if(mCopies.begin(), mCopies.end(), same);
    if (found != mCopies.end()) found->LastDraw = mClock.Now();
    if (found != mCopies.end() && found->Image != nullptr) return found->Image;
    if (found == mCopies.end() && !needed) {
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
    // The new copy replaces its note and the sizes this picture left: a camera zooming in steps
    // would otherwise keep a copy of every picture per step until each went stale. A size a pixel
    // away is kept, as a picture moving by fractions of a pixel rounds to either; so is one drawn
    // in this draw or the one before (the same box drawn at several sizes, as panels are).
    dropWhere([&](const Copy& copy) {
        const bool near = std::abs(copy.Width - width) <= 1 && std::abs(copy.Height - height) <= 1;
        return copy.Source.Id == key.Id &&
               (same(copy) || (notDrawnLately(copy) && (copy.Source.Revision != key.Revision || (copy.From == source && !near))));
    });
    mCopies.push_back({key, source, width, height, image, mClock.Now()});
    return image;
}

void SdlScaledCopies::Leave(Key key) {
    dropWhere([&](const Copy& copy) { return copy.Source.Id == key.Id && copy.LastDraw < mClock.Now(); });
}

bool SdlScaledCopies::notDrawnLately(const Copy& copy) const { return copy.LastDraw < mClock.Now() - 1; }

template <typename Predicate>
void SdlScaledCopies::dropWhere(Predicate drop) {
    std::erase_if(mCopies, [&](Copy& copy) {
        if (!drop(copy)) return false;
        SdlTextures::Destroy(copy.Image);
        return true;
    });
}

void SdlScaledCopies::Evict() {
    dropWhere([&](const Copy& copy) { return mClock.Stale(copy.LastDraw); });
}

std::size_t SdlScaledCopies::Count() const {
    const auto made = [](const Copy& c) { return c.Image != nullptr; };
    return static_cast<std::size_t>(std::count_if(mCopies.begin(), mCopies.end(), made));
}

}  // namespace engine
