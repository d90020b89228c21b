// Packs the game's package, vellmoor.pak: a zip of files under a root folder, each named by its
// path from the root with '/' between folders. What is compressed already — PNG pictures and the
// scene bundles, which are zips themselves — is stored as it is, so the game reads it without
// inflating anything; text is deflated. Entries are sorted by name and carry one fixed time, so
// the same files always give the same package.
#pragma once

#include <string>
#include <vector>

namespace vellmoor::content {

class PackageWriter final {
public:
    /// Packs the files and the files of the folders (recursively) at paths, relative to root,
    /// into out. False with the reason in error when a path is missing or outside root, or when
    /// a file cannot be read or the package written.
    static bool Write(const std::string& root, const std::vector<std::string>& paths, const std::string& out,
                      std::string& error);
};

}  // namespace vellmoor::content
