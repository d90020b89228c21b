// Read access to an application package for the checker and the preview: either the assets/
// folder of a working copy or a packed vellmoor.pak. Paths are the package's relative paths
// with their extension ("platforms/android/GameConfig.json", "bundles/crimescenes/kitchen").
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor::content {

class Package final {
public:
    /// Opens a folder or a zip file; nothing with error set when it is neither.
    static std::optional<Package> Open(const std::string& location, std::string& error);

    /// The file's bytes, or nothing when the package has no such file.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const;
    std::optional<std::string> ReadText(const std::string& path) const;
    const std::string& Location() const { return mLocation; }
    /// The entries of a packed package as stored, unsafe names included; none for a folder.
    std::vector<std::string> EntryNames() const;

private:
    std::string mLocation;
    bool mIsFolder = true;
    std::map<std::string, std::vector<std::uint8_t>> mEntries;
};

/// True for a name that leaves the package when joined to a folder: absolute, or with a ".." part.
/// The game skips such entries.
bool IsUnsafeEntryName(const std::string& name);
/// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);
/// Writes through a temporary file and a rename, so a reader never sees half a file.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace vellmoor::content
