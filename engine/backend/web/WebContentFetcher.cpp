/*
 * Supplies the bundle loader with files it lacks by downloading them into the place where it
 * looked. The fetcher that Install registers turns the file's path into an address, gets the bytes
 * either at once or through a callback, and hands both kinds of answer to the same store step.
 * That step writes the file, asks for storage to be persisted and only then reports through done.
 */
#include "engine/backend/web/WebContentFetcher.h"

#include "engine/backend/web/WebFetch.h"
#include "engine/backend/web/WebStorage.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/BundleLoader.h"
#include "engine/log/Log.h"

#include <string_view>

namespace engine {

std::string WebContentFetcher::AddressOf(const std::filesystem::path& file, const std::filesystem::path& dataFolder,
                                         const std::string& contentHost) {
    // With the data folder "/data", the file "/data/vellmoor_corvand_dlc/a/b.bin" gives "a/b.bin".
    // Normalising first resolves any ".." inside the path, so a file that climbs out of the
    // content folder shows up as a result beginning with "..".
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(dataFolder / CONTENT_FOLDER);
    if (relative.empty() || *relative.begin() == "..") return {};
    std::string address = contentHost;
    if (!address.empty() && address.back() != '/') address.push_back('/');
    return address + relative.generic_string();
}

void WebContentFetcher::Install(const std::filesystem::path& dataFolder, const std::string& contentHost, bool waitForAnswer) {
    // Captured by value, since the loader calls this long after Install has returned.
    BundleLoader::SetFetcher([dataFolder, contentHost, waitForAnswer](const std::filesystem::path& file,
                                                                     std::function<void(std::string)> done) {
        const std::string address = AddressOf(file, dataFolder, contentHost);
        if (address.empty()) {
            done("missing file: " + file.string());
            return;
        }
        Log::Info("[WebContentFetcher] fetching {}", address);
        auto store = [file, address, done = std::move(done)](WebFetch::Answer answer) {
            if (answer.Status != 200) {
                Log::Warning("[WebContentFetcher] {}: {}", address, answer.Error.empty() ? "no content" : answer.Error);
                done(answer.Status == 0 ? "network error: " + answer.Error : answer.Error);
                return;
            }
            std::error_code ec;
            // The error code keeps a failure here from throwing; the write below has its own error
            // report.
            std::filesystem::create_directories(file.parent_path(), ec);
            std::string error;
            const std::string_view bytes(reinterpret_cast<const char*>(answer.Body.data()), answer.Body.size());
            if (!AtomicFile::Write(file, bytes, error)) {
                done("unreadable bundle: " + error);
                return;
            }
            WebStorage::Persist();
            done("");
        };
        if (waitForAnswer) {
            // Here done has run before the fetcher returns; in the other branch it runs later,
            // from the browser's callback.
            store(WebFetch::GetNow(address));
        } else {
            WebFetch::Send({"GET", address, {}, {}, 0}, std::move(store));
        }
    });
}

}  // namespace engine
