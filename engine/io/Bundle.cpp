/*
 * Wraps an archive that FromBytes has opened and checked for the scene entry. Reads go through
 * LoadBytes, which logs failures, and a null mArchive is the unloaded state that each reader tests
 * first.
 */
#include "engine/io/Bundle.h"

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<Bundle> Bundle::FromBytes(std::vector<std::uint8_t> bytes, std::string& error) {
    auto archive = ZipArchive::OpenBytes(std::move(bytes), LIMITS, error);
    if (!archive) return nullptr;
    if (!archive->Contains(SCENE_ENTRY)) {
        error = fmt::format("no {} in the bundle", SCENE_ENTRY);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Bundle>(new Bundle(std::move(archive)));
}

bool Bundle::Contains(std::string_view entry) const { return mArchive && mArchive->Contains(entry); }

std::vector<std::string> Bundle::EntryNames() const {
    return mArchive ? mArchive->EntryNames() : std::vector<std::string>{};
}

std::optional<std::vector<std::uint8_t>> Bundle::LoadBytes(std::string_view entry) const {
    if (!mArchive) {
        Log::Error("[Bundle] {}: read of {} after unload", mName, entry);
        return std::nullopt;
    }
    std::string error;
    auto bytes = mArchive->Read(entry, error);
    // The archive's error carries no bundle name, so it is added here; the caller gets only an
    // empty result.
    if (!bytes) Log::Error("[Bundle] {}: {}", mName, error);
    return bytes;
}

std::optional<std::string> Bundle::LoadText(std::string_view entry) const {
    // LoadBytes has already logged a failure, so nothing is logged twice. The bytes are copied as
    // they are, with no check of their encoding.
    auto bytes = LoadBytes(entry);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
