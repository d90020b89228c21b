/*
 * Packs named byte blocks into a zip and unpacks them again through libzip, entirely in memory.
 * Writing goes through a growable buffer source that has to outlive the archive handle, because
 * the finished bytes are read from it after the archive is closed. Reading walks the entries in
 * index order and gives up on the whole archive at the first entry that is too large or cannot be
 * read.
 */
#include "tools/content/Archive.h"

#include <zip.h>

#include <algorithm>

namespace vellmoor::content {

namespace {

// 2026-01-01 00:00 UTC; any fixed moment does, it only has to be the same on every build.
constexpr time_t FIXED_MTIME = 1767225600;

// PNG pictures and zips (scene bundles) gain next to nothing from deflating again.
bool compressedAlready(const std::string& name, const std::vector<std::uint8_t>& data) {
    static constexpr std::uint8_t PNG[] = {0x89, 'P', 'N', 'G'};
    static constexpr std::uint8_t ZIP[] = {'P', 'K', 3, 4};
    const auto startsWith = [&](const std::uint8_t(&magic)[4]) {
        // The size test comes first, so data shorter than four bytes is never compared past its
        // end.
        return data.size() >= 4 && std::equal(magic, magic + 4, data.begin());
    };
    // The signatures catch what the name cannot tell, such as a zip stored under a name with no
    // extension.
    return name.ends_with(".png") || startsWith(PNG) || startsWith(ZIP);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Archive::Write(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) return std::nullopt;
    zip_t* za = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!za) {
        zip_source_free(target);
        return std::nullopt;
    }
    // Closing the archive drops its reference to the buffer. This extra one keeps the buffer alive
    // to be read below, and every path from here on must release it.
    zip_source_keep(target);
    bool ok = true;
    for (const auto& [name, data] : entries) {
        // The final 0 means libzip neither copies nor frees the data, so the entries must stay
        // unchanged until zip_close has read them.
        zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
        zip_int64_t index = src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes over a source only when zip_file_add succeeds; after a failure it
            // is still ours to free.
            if (src) zip_source_free(src);
            ok = false;
            break;
        }
        auto method = compressedAlready(name, data) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        ok = zip_set_file_compression(za, static_cast<zip_uint64_t>(index), method, 9) == 0 &&
             zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), FIXED_MTIME, 0) == 0;
        if (!ok) break;
    }
    // After a failed entry zip_close is skipped, and a failed close leaves the archive open, so
    // both cases need the discard. The free after it releases the reference kept above.
    if (!ok || zip_close(za) != 0) {
        zip_discard(za);
        zip_source_free(target);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(st.size);
        zip_int64_t n = zip_source_read(target, out.data(), out.size());
        zip_source_close(target);
        if (n != static_cast<zip_int64_t>(out.size())) ok = false;
    } else {
        ok = false;
    }
    zip_source_free(target);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<Archive::Entry>> Archive::Read(const std::vector<std::uint8_t>& bytes, std::string& error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src) {
        error = "cannot read the archive";
        return std::nullopt;
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &zerr);
    if (!za) {
        error = std::string("not a zip archive (") + zip_error_strerror(&zerr) + ")";
        zip_source_free(src);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        std::string name = st.name ? st.name : "";
        // A trailing slash marks a folder entry, which has no content to return.
        if (name.empty() || name.back() == '/') continue;
        if (st.size > MAX_ENTRY_BYTES) {
            error = "entry " + name + " is larger than the limit";
            zip_discard(za);
            return std::nullopt;
        }
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            error = "cannot open entry " + name;
            zip_discard(za);
            return std::nullopt;
        }
        // The header's size is not trusted: read at most the limit plus one byte.
        std::vector<std::uint8_t> data;
        std::uint8_t chunk[65536];
        zip_int64_t n = 0;
        // The limit is tested after each chunk, so data can pass it by at most 65536 bytes. n is 0
        // at the entry's end and negative on a read error, which is why both n and the size are
        // tested afterwards.
        while ((n = zip_fread(f, chunk, sizeof chunk)) > 0) {
            data.insert(data.end(), chunk, chunk + n);
            if (data.size() > MAX_ENTRY_BYTES) break;
        }
        zip_fclose(f);
        if (n < 0 || data.size() > MAX_ENTRY_BYTES) {
            error = "entry " + name + " is unreadable or larger than the limit";
            zip_discard(za);
            return std::nullopt;
        }
        entries.emplace_back(std::move(name), std::move(data));
    }
    zip_discard(za);
    return entries;
}

}  // namespace vellmoor::content
