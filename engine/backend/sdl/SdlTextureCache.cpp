/*
 * Keeps one entry per picture id, holding its plain and white textures. Prepare gathers what a
 * list lacks into one batch, while Plain and White make a missing texture on demand; all of them
 * get the entry through entryFor, which discards outdated textures, and hand the decoding to make,
 * which stores the results. Plain, White and Touch stamp the entry for Evict; Prepare does not.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include "engine/backend/sdl/SdlTextures.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

namespace engine {

using Wanted = SdlDecodePool::Wanted;

SdlTextureCache::SdlTextureCache(SdlDecodePool& decoder, const SdlDrawClock& clock) : mDecoder(decoder), mClock(clock) {}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : mEntries) {
        SdlTextures::Destroy(entry.Plain);
        SdlTextures::Destroy(entry.White);
    }
}

void SdlTextureCache::Prepare(const DrawList& list, std::size_t firstPass, std::uint32_t firstCommand) {
    std::vector<Wanted> wanted;
    for (std::size_t p = firstPass; p < list.Passes.size(); ++p) {
        const DrawPass& pass = list.Passes[p];
        const std::uint32_t end = std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount,
                                                          static_cast<std::uint32_t>(list.Commands.size()));
        // The first pass may start midway, the later ones at their own start. With FirstCommand
        // 10, 5 commands and a list of 12, end is 12; a firstCommand of 11 then leaves just
        // command 11.
        for (std::uint32_t i = p == firstPass ? std::max(pass.FirstCommand, firstCommand) : pass.FirstCommand; i < end; ++i) {
            const DrawCommand& command = list.Commands[i];
            if (command.Type == DrawCommand::Kind::Text || command.Tex == nullptr || command.VertexCount == 0 ||
                command.IndexCount == 0) {
                continue;
            }
            const Material::Shading shading = command.Mat != nullptr ? command.Mat->GetShading() : Material::Shading::Sprite;
            if (shading == Material::Shading::Spotlight) continue;
            // Fetched before the checks below, since a new revision clears both the textures and
            // the Failed mark they read.
            Entry& entry = entryFor(*command.Tex);
            if (entry.Failed) continue;
            const bool white = shading == Material::Shading::Silhouette;
            // Keeps a picture that several commands draw from being decoded more than once in the
            // batch; plain and white count apart.
            const auto listed = [&](bool w) {
                return std::any_of(wanted.begin(), wanted.end(),
                                   [&](const Wanted& x) { return x.Source->Id() == command.Tex->Id() && x.White == w; });
            };
            // A silhouette asks for the plain texture as well, because White returns null without
            // it.
            if (entry.Plain == nullptr && !listed(false)) wanted.push_back({command.Tex, false});
            if (white && entry.White == nullptr && !listed(true)) wanted.push_back({command.Tex, true});
        }
    }
    if (!wanted.empty()) make(wanted);
}

SDL_Texture* SdlTextureCache::Plain(const Texture& texture) {
    Entry& entry = entryFor(texture);
    // Stamped even when the picture has failed: evicting the entry would forget the failure and
    // bring another decode.
    entry.LastDraw = mClock.Now();
    if (entry.Plain == nullptr && !entry.Failed) {
        const Wanted wanted{&texture, false};
        // Fills the entry referred to above; references into an unordered_map survive insertions.
        make({&wanted, 1});
    }
    return entry.Plain;
}

SDL_Texture* SdlTextureCache::White(const Texture& texture) {
    // Plain also refreshes the entry and stamps it, so the direct lookup below finds it current.
    if (Plain(texture) == nullptr) return nullptr;
    Entry& entry = mEntries[texture.Id()];
    if (entry.White == nullptr) {
        const Wanted wanted{&texture, true};
        make({&wanted, 1});
    }
    return entry.White;
}

bool SdlTextureCache::Opaque(const Texture& texture) const {
    const auto it = mEntries.find(texture.Id());
    // The lookup neither creates nor refreshes an entry, so the revision must be compared here.
    return it != mEntries.end() && it->second.Plain != nullptr && it->second.Opaque && it->second.Revision == texture.Revision();
}

void SdlTextureCache::Touch(const Texture& texture) {
    if (auto it = mEntries.find(texture.Id()); it != mEntries.end()) it->second.LastDraw = mClock.Now();
}

void SdlTextureCache::Evict() {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (!mClock.Stale(it->second.LastDraw)) {
            ++it;
            continue;
        }
        SdlTextures::Destroy(it->second.Plain);
        SdlTextures::Destroy(it->second.White);
        it = mEntries.erase(it);
    }
}

// Any use of an entry's textures for drawing goes through here first, so that pixels of an older
// revision are not shown.
SdlTextureCache::Entry& SdlTextureCache::entryFor(const Texture& texture) {
    Entry& entry = mEntries[texture.Id()];
    if (entry.Revision != texture.Revision()) {
        SdlTextures::Destroy(entry.Plain);
        SdlTextures::Destroy(entry.White);
        entry.Failed = false;
        entry.Opaque = false;
        entry.Revision = texture.Revision();
    }
    return entry;
}

void SdlTextureCache::make(std::span<const Wanted> wanted) {
    for (SdlDecodePool::Made& made : mDecoder.Make(wanted)) {
        Entry& entry = entryFor(*made.Want.Source);
        if (made.Image == nullptr) {
            // A white copy that fails alone does not mark the picture as failed: its plain texture
            // stays usable, and the next White tries again.
            if (!made.Want.White) {
                entry.Failed = true;
                // Covers a white copy stored before the plain one failed; one that comes after is
                // destroyed below.
                SdlTextures::Destroy(entry.White);
                Log::Error("[SdlRenderer] texture '{}' could not be decoded: {}", made.Want.Source->Name(), made.Error);
            }
            continue;
        }
        if (entry.Failed) {
            SdlTextures::Destroy(made.Image);  // the white copy of a picture whose plain one failed
            continue;
        }
        // The entry owns its textures, so the old one goes before its pointer is overwritten.
        SdlTextures::Destroy(made.Want.White ? entry.White : entry.Plain);
        (made.Want.White ? entry.White : entry.Plain) = made.Image;
        if (!made.Want.White) entry.Opaque = made.Opaque;
    }
}

}  // namespace engine
