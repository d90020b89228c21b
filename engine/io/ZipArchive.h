// A read-only zip archive over libzip, opened from a file or from bytes in memory, for the
// application package and for bundles. Nothing is ever extracted to disk.
//
// The archive is outside input, so its headers are not trusted: an archive with more than
// MaxEntries entries is refused when it opens, and an entry is read by inflating it in chunks
// and counting the bytes as they come, stopping with an error as soon as it grows past
// MaxEntryBytes whatever size its header claims. Entry names that fail the package path check
// are left out of the index (one log line says how many); folder entries are skipped. Reads are
// serialised, so one archive may be read from several threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

struct ZipLimits final {
    std::size_t MaxEntries = 10'000;
    std::uint64_t MaxEntryBytes = 64ull * 1024 * 1024;
};

class ZipArchive final {
public:
    /// Opens the zip file at path; nothing, with the reason in error, when it cannot.
    static std::unique_ptr<ZipArchive> OpenFile(const std::filesystem::path& path, const ZipLimits& limits,
                                                std::string& error);
    /// Opens a zip held in memory (the archive keeps the bytes).
    static std::unique_ptr<ZipArchive> OpenBytes(std::vector<std::uint8_t> bytes, const ZipLimits& limits,
                                                 std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Contains(std::string_view name) const { return mIndex.find(name) != mIndex.end(); }
    /// The names of the file entries, sorted.
    std::vector<std::string> EntryNames() const;
    /// The inflated bytes of an entry; nothing, with the reason in error, when it is missing,
    /// damaged or larger than the limit.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, std::string& error) const;

private:
    ZipArchive(zip* archive, std::vector<std::uint8_t> bytes, const ZipLimits& limits);
    static std::unique_ptr<ZipArchive> index(std::unique_ptr<ZipArchive> archive, std::string& error);

    zip* mArchive;
    std::vector<std::uint8_t> mBytes;
    ZipLimits mLimits;
    std::map<std::string, std::uint64_t, std::less<>> mIndex;
    mutable std::mutex mMutex;
};

}  // namespace engine
