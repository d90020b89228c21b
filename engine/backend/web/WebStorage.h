// The browser's persistent data folder: an IndexedDB-backed folder (emscripten's IDBFS) that the
// page mounts and fills from IndexedDB before the game starts (web/pre.js). Writes land in
// memory first; Persist copies the folder back to IndexedDB.
//
// Persisting is asynchronous and one copy runs at a time: a Persist asked for while one runs is
// run once that one ends, so the last write is always copied, and a burst of saves costs at most
// two copies.
#pragma once

#include <filesystem>

namespace engine {

class WebStorage final {
public:
    /// Where the page mounts the persistent folder.
    static constexpr const char* FOLDER = "/data";

    static std::filesystem::path Folder() { return FOLDER; }
    /// Copies the folder's changes to IndexedDB (soon, not before returning).
    static void Persist();
    /// Persists that have been asked for and not yet begun or finished.
    static bool IsPersisting();
};

}  // namespace engine
