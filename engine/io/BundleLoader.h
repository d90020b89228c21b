// Loads bundles by local URL:
//
//   jar:file://PACKAGE!/ENTRY   an entry of the application package; PACKAGE is the package's
//                               location (a zip, or the folder it is in development) and ENTRY a
//                               path inside it. The package's root is the assets/ folder, so a
//                               leading "assets/" in ENTRY names that root.
//   file://PATH                 a bundle file at an absolute path (downloaded content).
//
// The URL is outside input: ENTRY passes the package path check, PATH must be absolute without
// "." or ".." segments, any other scheme is refused; each refusal is logged as "[BundleLoader] ...".
// The request completes before Load returns; callers still poll it, so an asynchronous loader
// can take its place without changing them. The one exception is a platform whose downloaded
// content is fetched when first asked for (the browser): there a file:// bundle that is not on
// disk yet is handed to the platform's fetcher, and the request completes when the fetched file
// has been written (or the fetch failed).
#pragma once

#include "engine/io/BundleRequest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class BundleLoader final {
public:
    /// Fetches a missing downloadable file into place; calls done once, on the main thread, with
    /// "" once the file is written or with the error ("missing file: ...", "HTTP 404 ...").
    using Fetcher = std::function<void(const std::filesystem::path& file, std::function<void(std::string error)> done)>;

    /// The platform's fetcher of missing file:// bundles, for the process; empty: none.
    static void SetFetcher(Fetcher fetcher);

    std::shared_ptr<BundleRequest> Load(std::string_view url) const;
    /// Whether requests may start; callers wait for it a frame at a time. This loader keeps no
    /// cache to prepare, so it is always ready.
    bool IsReady() const { return true; }
};

}  // namespace engine
