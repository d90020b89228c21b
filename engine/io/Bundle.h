// A content bundle in memory: a zip of "scene.json" (the scene template) and its PNG images,
// read from the bundle's bytes on demand and never extracted.
//
// A bundle is outside input (shipped or downloaded), so it opens under caps on its entry count
// and on the inflated size of each entry (see ZipArchive). Unload releases the archive; what was
// read from it before stays with the caller, later reads find nothing.
#pragma once

#include "engine/io/ZipArchive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bundle final {
public:
    static constexpr const char* SCENE_ENTRY = "scene.json";
    static constexpr ZipLimits LIMITS{.MaxEntries = 512, .MaxEntryBytes = 32ull * 1024 * 1024};

    /// Opens the bundle held in bytes; nothing, with the reason in error, when they are not a
    /// readable zip holding SCENE_ENTRY within the caps.
    static std::unique_ptr<Bundle> FromBytes(std::vector<std::uint8_t> bytes, std::string& error);

    /// The name the loader gave it (the relative name it was requested by).
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    bool Contains(std::string_view entry) const;
    /// The entries' names, sorted; empty once unloaded.
    std::vector<std::string> EntryNames() const;
    /// An entry as text; nothing (and a logged line) when missing, damaged or too large.
    std::optional<std::string> LoadText(std::string_view entry) const;
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view entry) const;
    /// Releases the archive and its bytes.
    void Unload() { mArchive.reset(); }
    bool IsLoaded() const { return mArchive != nullptr; }

private:
    explicit Bundle(std::unique_ptr<ZipArchive> archive) : mArchive(std::move(archive)) {}

    std::unique_ptr<ZipArchive> mArchive;
    std::string mName;
};

}  // namespace engine
