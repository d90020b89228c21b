#include "engine/io/BundleLoader.h"

#include "engine/io/FolderResources.h"
#include "engine/io/PackagePath.h"
#include "engine/io/PackageResources.h"
#include "engine/log/Log.h"

#include <filesystem>

namespace engine {
namespace {

constexpr std::string_view JAR_PREFIX = "jar:file://";
constexpr std::string_view FILE_PREFIX = "file://";
constexpr std::string_view ASSETS_ROOT = "assets/";

// Outside text for a message: printable ASCII only, cut short.
std::string shown(std::string_view text) {
    // Works byte by byte, so a character of several UTF-8 bytes becomes several question marks.
    std::string out;
    for (char c : text.substr(0, 200)) out.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    return out;
}

// Returns nullptr when the path is acceptable. Whole segments are compared, so "/data/a..b" passes
// and "/data/../b" does not. The NUL test matters because system calls would end the path there.
const char* filePathProblem(std::string_view path) {
    if (path.empty() || path.front() != '/') return "not an absolute path";
    if (path.find('\0') != std::string_view::npos) return "NUL in path";
    for (const auto& segment : std::filesystem::path(path)) {
        if (segment == "." || segment == "..") return "relative segment in path";
    }
    return nullptr;
}

// An empty Error means success, so each failure must carry some text.
struct Outcome final {
    std::vector<std::uint8_t> Bytes;
    std::string Error;
};

Outcome readFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Absence is told apart from a failed read because only the "missing file: " text lets Load
    // try the fetcher.
    if (!std::filesystem::exists(file, ec)) return {{}, fmt::format("missing file: {}", file.string())};
    std::string error;
    auto bytes = FolderResources::ReadFile(file, error);
    if (!bytes) return {{}, "unreadable bundle: " + error};
    return {std::move(*bytes), {}};
}

Outcome readPackageEntry(const std::filesystem::path& package, std::string_view entry) {
    std::error_code ec;
    // A package that is a folder is read directly, with the entry as a relative path.
    if (std::filesystem::is_directory(package, ec)) return readFile(package / std::filesystem::path(entry));
    if (!std::filesystem::exists(package, ec)) return {{}, fmt::format("missing file: {}", package.string())};
    std::string error;
    auto archive = ZipArchive::OpenFile(package, PackageResources::LIMITS, error);
    if (!archive) return {{}, fmt::format("unreadable bundle: package {}: {}", package.string(), error)};
    if (!archive->Contains(entry)) return {{}, fmt::format("missing file: {}!/{}", package.string(), entry)};
    auto bytes = archive->Read(entry, error);
    if (!bytes) return {{}, "unreadable bundle: " + error};
    return {std::move(*bytes), {}};
}

BundleLoader::Fetcher& fetcher() {
    static BundleLoader::Fetcher instance;
    return instance;
}

// Completes the request exactly once, through Fail or Succeed.
void finish(BundleRequest& request, Outcome outcome) {
    if (!outcome.Error.empty()) {
        request.Fail(std::move(outcome.Error));
        return;
    }
    std::string error;
    auto bundle = Bundle::FromBytes(std::move(outcome.Bytes), error);
    if (!bundle) {
        request.Fail("malformed bundle: " + error);
        return;
    }
    request.Succeed(std::move(bundle));
}

Outcome refuse(std::string error) {
    Log::Error("[BundleLoader] Refused: {}", error);
    return {{}, std::move(error)};
}

Outcome read(std::string_view url) {
    if (url.starts_with(JAR_PREFIX)) {
        std::string_view rest = url.substr(JAR_PREFIX.size());
        const std::size_t bang = rest.find("!/");
        if (bang == std::string_view::npos) return refuse(fmt::format("malformed URL: no \"!/\" in {}", shown(url)));
        std::string_view package = rest.substr(0, bang);
        std::string_view entry = rest.substr(bang + 2);
        if (const char* problem = filePathProblem(package)) {
            return refuse(fmt::format("malformed URL: {} in {}", problem, shown(url)));
        }
        // Stripped before the check, so that the check sees the very path that is opened:
        // "assets/../x" is examined as "../x".
        if (entry.starts_with(ASSETS_ROOT)) entry.remove_prefix(ASSETS_ROOT.size());
        if (const char* problem = PackagePath::Problem(entry)) {
            return refuse(fmt::format("malformed URL: {} in the entry of {}", problem, shown(url)));
        }
        return readPackageEntry(std::filesystem::path(package), entry);
    }
    if (url.starts_with(FILE_PREFIX)) {
        std::string_view path = url.substr(FILE_PREFIX.size());
        if (const char* problem = filePathProblem(path)) {
            return refuse(fmt::format("malformed URL: {} in {}", problem, shown(url)));
        }
        return readFile(std::filesystem::path(path));
    }
    const std::size_t colon = url.find(':');
    // Only the part before the colon is shown, "http" for an http URL; without a colon it is the
    // whole text, cut by shown.
    return refuse(fmt::format("unknown scheme: {}", shown(colon == std::string_view::npos ? url : url.substr(0, colon))));
}

}  // namespace

// The parameter hides the function of the same name, hence the qualified call.
void BundleLoader::SetFetcher(Fetcher fetcher) { engine::fetcher() = std::move(fetcher); }

std::shared_ptr<BundleRequest> BundleLoader::Load(std::string_view url) const {
    auto request = std::make_shared<BundleRequest>();
    Outcome outcome = read(url);
    // The path has passed filePathProblem by now, since a refused URL yields a different error
    // text.
    if (outcome.Error.starts_with("missing file: ") && url.starts_with(FILE_PREFIX) && engine::fetcher()) {
        const std::filesystem::path file(url.substr(FILE_PREFIX.size()));
        // The callback may run after Load has returned, so it holds the request by shared pointer
        // and the path by value; url is only a view. After a fetch the file is read again, and if
        // it is still missing the request fails without a second fetch.
        engine::fetcher()(file, [request, file](std::string error) {
            finish(*request, error.empty() ? readFile(file) : Outcome{{}, std::move(error)});
        });
        return request;
    }
    finish(*request, std::move(outcome));
    return request;
}

}  // namespace engine
