// The pictures a renderer draws, as SDL textures: decoded only when first drawn (those a frame
// needs together, in one batch of the decode pool), made again when the picture's pixels change
// (its revision), and dropped when they have not been drawn for a while. A silhouette's white
// copy is made beside the plain one when first needed. A picture that cannot be decoded is logged
// once and then left undrawn until its pixels change.
#pragma once

#include "engine/backend/sdl/SdlDecodePool.h"
#include "engine/backend/sdl/SdlDrawClock.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

struct SDL_Texture;

namespace engine {

class DrawList;
class Texture;

class SdlTextureCache final {
public:
    /// The pool and the clock must outlive the cache.
    SdlTextureCache(SdlDecodePool& decoder, const SdlDrawClock& clock);
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;
    ~SdlTextureCache();

    /// Decodes in one batch the pictures not decoded yet that the list's commands draw, from
    /// firstCommand of pass firstPass on.
    void Prepare(const DrawList& list, std::size_t firstPass, std::uint32_t firstCommand);
    /// The picture's texture, decoded now if it was not, marked as drawn; null when it cannot be
    /// decoded.
    SDL_Texture* Plain(const Texture& texture);
    /// Its white copy, which keeps its alpha; null when the picture cannot be decoded.
    SDL_Texture* White(const Texture& texture);
    /// Decoded at its current pixels, every texel fully opaque.
    bool Opaque(const Texture& texture) const;
    /// Marks a picture still on screen as drawn, though this draw does not redraw it.
    void Touch(const Texture& texture);
    /// Drops the textures the clock calls stale.
    void Evict();
    std::size_t Count() const { return mEntries.size(); }

private:
    struct Entry final {
        SDL_Texture* Plain = nullptr;
        SDL_Texture* White = nullptr;  // the silhouette's alpha mask, made when first needed
        std::uint64_t Revision = 0;
        bool Failed = false;
        bool Opaque = false;  // every texel fully opaque: copied without blending when untinted
        int LastDraw = 0;
    };

    Entry& entryFor(const Texture& texture);
    void make(std::span<const SdlDecodePool::Wanted> wanted);

    SdlDecodePool& mDecoder;
    const SdlDrawClock& mClock;
    std::unordered_map<std::uint64_t, Entry> mEntries;
};

}  // namespace engine
