/*
 * Reads a content package that is either a folder or an archive behind one interface, and holds
 * the file helpers for reading and writing. Open decides the kind once: a folder is read from disk
 * at each request, while an archive's entries are all loaded into memory at the start.
 */
#include "tools/content/Package.h"

#include "tools/content/Archive.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vellmoor::content {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    fs::path target(path);
    // The error code is not looked at here; if the folder could not be made, opening the temporary
    // file fails and returns false.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so the buffered bytes have been
        // handed over by then.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, target, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

std::optional<Package> Package::Open(const std::string& location, std::string& error) {
    std::error_code ec;
    Package p;
    p.mLocation = location;
    if (fs::is_directory(location, ec)) return p;
    auto bytes = ReadFileBytes(location);
    if (!bytes) {
        error = location + ": no such folder or file";
        return std::nullopt;
    }
    auto entries = Archive::Read(*bytes, error);
    if (!entries) {
        // Puts the location in front of the archive reader's own message.
        error = location + ": " + error;
        return std::nullopt;
    }
    p.mIsFolder = false;
    for (auto& [name, data] : *entries) p.mEntries.emplace(name, std::move(data));
    return p;
}

std::optional<std::vector<std::uint8_t>> Package::Read(const std::string& path) const {
    // Looks for ".." anywhere in the text, so a name such as "a..b" is refused as well.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return std::nullopt;
    if (mIsFolder) return ReadFileBytes((fs::path(mLocation) / path).string());
    auto it = mEntries.find(path);
    if (it == mEntries.end()) return std::nullopt;
    return it->second;
}

// Entries are filled only for archives, so a folder package gives an empty list.
std::vector<std::string> Package::EntryNames() const {
    std::vector<std::string> out;
    for (const auto& [name, data] : mEntries) out.push_back(name);
    return out;
}

bool IsUnsafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
    // Compares whole path parts: "a/../b" is caught, "a..b" is not.
    for (const auto& part : fs::path(name)) {
        if (part == "..") return true;
    }
    return false;
}

// The bytes are passed on unchanged, with no check of the encoding.
std::optional<std::string> Package::ReadText(const std::string& path) const {
    auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace vellmoor::content
