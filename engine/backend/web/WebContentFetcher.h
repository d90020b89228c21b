// Downloadable content in the browser: the page ships with the core package only, and a scene
// bundle is fetched the first time its level asks for it. The bundle loader hands over a
// downloadable file that is not on disk yet (BundleLoader::SetFetcher); its path below the
// content folder ("<data>/vellmoor_corvand_dlc/") is fetched from the same path below
// CONTENT_HOST and written in place, so it is read from the persistent folder from then on
// (and offline). Only files below the content folder are fetched; a fetch that fails leaves
// nothing on disk and reports the error to the loader.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class WebContentFetcher final {
public:
    /// The downloadable-content folder's name in the data folder.
    static constexpr const char* CONTENT_FOLDER = "vellmoor_corvand_dlc";

    /// Becomes the bundle loader's fetcher for the process. With waitForAnswer (the harness,
    /// whose frames advance only on command) a bundle arrives within the frame that asks for it.
    static void Install(const std::filesystem::path& dataFolder, const std::string& contentHost, bool waitForAnswer = false);
    /// The address of file, or "" when it does not lie in the content folder.
    static std::string AddressOf(const std::filesystem::path& file, const std::filesystem::path& dataFolder,
                                 const std::string& contentHost);
};

}  // namespace engine
