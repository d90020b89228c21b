/*
 * Opens a zip through libzip, indexes its acceptable entry names once, and inflates single entries
 * on request. Both ways of opening end in index, which fills the map from name to entry number;
 * after that the map is only read, and Read goes from name to number to bytes. The libzip handle
 * is shared by all reads, so a mutex guards it.
 */
#include "engine/io/ZipArchive.h"

#include "engine/io/PackagePath.h"
#include "engine/log/Log.h"

#include <zip.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t CHUNK_BYTES = 64 * 1024;

// The text belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string zipErrorText(zip_error_t* error) { return zip_error_strerror(error); }

struct ZipFileCloser final {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

ZipArchive::ZipArchive(zip* archive, std::vector<std::uint8_t> bytes, const ZipLimits& limits)
    : mArchive(archive), mBytes(std::move(bytes)), mLimits(limits) {}

// Discarding closes the archive without writing anything. The destructor body runs before the
// members are destroyed, so mBytes still exists while libzip lets go of it.
ZipArchive::~ZipArchive() { zip_discard(mArchive); }

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::filesystem::path& path, const ZipLimits& limits,
                                                 std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = zipErrorText(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    return index(std::unique_ptr<ZipArchive>(new ZipArchive(archive, {}, limits)), error);
}

std::unique_ptr<ZipArchive> ZipArchive::OpenBytes(std::vector<std::uint8_t> bytes, const ZipLimits& limits,
                                                  std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The source reads the vector's buffer, which moves with the vector into the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    zip_t* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (archive == nullptr) {
        error = zipErrorText(&zipError);
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // open the archive owns it.
        if (source != nullptr) zip_source_free(source);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return index(std::unique_ptr<ZipArchive>(new ZipArchive(archive, std::move(bytes), limits)), error);
}

// Takes the archive by value, so each early return of nothing also closes it.
std::unique_ptr<ZipArchive> ZipArchive::index(std::unique_ptr<ZipArchive> archive, std::string& error) {
    const zip_int64_t count = zip_get_num_entries(archive->mArchive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > archive->mLimits.MaxEntries) {
        error = fmt::format("too many entries ({}, at most {})", count, archive->mLimits.MaxEntries);
        return nullptr;
    }
    std::size_t leftOut = 0;
    const char* firstProblem = nullptr;
    for (zip_int64_t i = 0; i < count; ++i) {
        // The raw flag returns the name as stored, without character set conversion, so the path
        // check judges the original bytes.
        const char* name = zip_get_name(archive->mArchive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name == nullptr) continue;
        std::string_view view(name);
        // Folder entries are skipped before the check; otherwise their trailing slash would count
        // as an empty segment and inflate the warning.
        if (view.ends_with('/')) continue;
        if (const char* problem = PackagePath::Problem(view)) {
            if (leftOut++ == 0) firstProblem = problem;
            continue;
        }
        // When a name occurs twice, emplace keeps the first entry.
        archive->mIndex.emplace(std::string(view), static_cast<std::uint64_t>(i));
    }
    if (leftOut > 0) {
        // One line for the whole archive: a hostile one may hold thousands of such names.
        Log::Warning("[ZipArchive] Left out {} entries with unsafe names; the first: {}", leftOut, firstProblem);
    }
    return archive;
}

std::vector<std::string> ZipArchive::EntryNames() const {
    std::vector<std::string> names;
    names.reserve(mIndex.size());
    for (const auto& [name, index] : mIndex) names.push_back(name);
    return names;
}

std::optional<std::vector<std::uint8_t>> ZipArchive::Read(std::string_view name, std::string& error) const {
    // The lookup needs no lock because the index does not change after opening.
    auto it = mIndex.find(name);
    if (it == mIndex.end()) {
        error = fmt::format("no entry {}", name);
        return std::nullopt;
    }
    // The lock covers the whole read, since libzip keeps its state and last error in the shared
    // handle. The file below is declared later and so is closed before the lock is released.
    std::lock_guard lock(mMutex);
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(mArchive, it->second, 0));
    if (!file) {
        error = fmt::format("cannot open entry {}: {}", name, zip_strerror(mArchive));
        return std::nullopt;
    }
    // Read in place. The header's size is only a hint for the first allocation, never more than
    // the limit; a byte more finds the end of an entry as large as it says, and one that goes on
    // grows the buffer up to a byte past the limit.
    const std::size_t past = static_cast<std::size_t>(mLimits.MaxEntryBytes) + 1;
    std::size_t first = CHUNK_BYTES;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(mArchive, it->second, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
        // For a stated size of 100 the buffer gets 101 bytes: one read can take all 100, and the
        // next finds the end in the spare byte without growing.
        first = static_cast<std::size_t>(std::min<std::uint64_t>(stat.size, mLimits.MaxEntryBytes)) + 1;
    }
    std::vector<std::uint8_t> bytes(std::min(first, past));
    std::size_t used = 0;
    for (;;) {
        // A full 101-byte buffer grows to 65536, then doubles up to the cap. A buffer already at
        // the cap never arrives here full, because the limit test below returns first, so the
        // resize always adds room.
        if (used == bytes.size()) bytes.resize(std::min(std::max(bytes.size() * 2, CHUNK_BYTES), past));
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + used, bytes.size() - used);
        // libzip also reports a checksum mismatch as a failed read; the bytes gathered so far are
        // then dropped.
        if (got < 0) {
            error = fmt::format("damaged entry {}: {}", name, zip_file_strerror(file.get()));
            return std::nullopt;
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
        if (used > mLimits.MaxEntryBytes) {
            error = fmt::format("entry {} inflates past {} bytes", name, mLimits.MaxEntryBytes);
            return std::nullopt;
        }
    }
    // Cuts off the unused tail, so the caller sees only inflated bytes.
    bytes.resize(used);
    return bytes;
}

}  // namespace engine
