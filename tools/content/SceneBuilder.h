// Builds one crime scene's bundle from its source: paints the room, picks and places the hidden
// items of every pool, the clutter and the patches that half cover some items, lights all of it,
// traces the hit polygons and packs scene.json with its pictures into a zip. The build is a
// fixed sequence of steps over one bundle in the making; the first that fails stops it.
//
// Everything random is drawn from one engine::Random seeded from the build seed and the scene's
// name, so the same seed gives the same bytes.
#pragma once

#include "tools/content/EmojiFont.h"
#include "tools/content/SceneDocument.h"
#include "tools/content/SceneSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor::content {

/// One pool of hidden items: a standard pool (difficulty and layout) or a silhouette set.
struct PoolSpec {
    bool Silhouette = false;
    int Diff = 1;
    int Layout = 1;
    int Count = 4;
};

class SceneBuilder final {
public:
    /// The pools every scene carries: three difficulties × two layouts and two silhouette sets.
    static const std::vector<PoolSpec>& Pools();
    static constexpr int PASSIVE_COUNT = 64;

    SceneBuilder(const SceneSource& source, const Catalogue& catalogue, EmojiFont& font, std::uint64_t seed);

    /// The bundle's zip bytes, or nothing with error set to "Scene: step: what went wrong".
    std::optional<std::vector<std::uint8_t>> Build(std::string& error);
    /// The template of the last build.
    const SceneDocument& Document() const { return mDocument; }

private:
    const SceneSource& mSource;
    const Catalogue& mCatalogue;
    EmojiFont& mFont;
    std::uint64_t mSeed;
    SceneDocument mDocument;
};

/// 64-bit FNV-1a, the content tool's hash for stamps and seeds.
std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash = 0xcbf29ce484222325ull);

}  // namespace vellmoor::content
