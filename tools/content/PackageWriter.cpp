/*
 * Turns a list of paths into one packed file in stages: resolve the paths under the root and list
 * the files, read them all into memory, sort the entries and drop duplicates, then pack and write.
 * Each failure sets error and returns false, and out is not touched until the last step.
 */
#include "tools/content/PackageWriter.h"

#include "tools/content/Archive.h"
#include "tools/content/Package.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vellmoor::content {

namespace fs = std::filesystem;

bool PackageWriter::Write(const std::string& root, const std::vector<std::string>& paths, const std::string& out,
                          std::string& error) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec || !fs::is_directory(base)) {
        error = "no folder " + root;
        return false;
    }
    std::vector<fs::path> files;
    for (const std::string& path : paths) {
        // Resolved before the comparison, so that ".." parts and links count by where they lead:
        // with root /a/assets, "x/../../b" becomes /a/b, whose relative path starts with ".." and
        // is refused.
        const fs::path at = fs::weakly_canonical(base / path, ec);
        const fs::path relative = ec ? fs::path() : at.lexically_relative(base);
        if (ec || relative.empty() || *relative.begin() == "..") {
            error = path + " is not inside " + root;
            return false;
        }
        if (fs::is_regular_file(at)) {
            files.push_back(at);
        } else if (fs::is_directory(at)) {
            // A listing error ends the loop through ec and is reported after it.
            for (fs::recursive_directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
                if (it->is_regular_file()) files.push_back(it->path());
            }
        } else {
            error = "no file or folder " + path + " in " + root;
            return false;
        }
        if (ec) {
            error = "cannot list " + path + ": " + ec.message();
            return false;
        }
    }
    std::vector<Archive::Entry> entries;
    for (const fs::path& file : files) {
        auto bytes = ReadFileBytes(file.string());
        if (!bytes) {
            error = "cannot read " + file.string();
            return false;
        }
        entries.emplace_back(file.lexically_relative(base).generic_string(), std::move(*bytes));
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Overlapping paths such as "bundles" and "bundles/crimescenes" list a file twice; unique
    // drops only neighbouring equals, so the sort has to come first.
    entries.erase(std::unique(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                  entries.end());
    auto zip = Archive::Write(entries);
    if (!zip) {
        error = "cannot pack the package";
        return false;
    }
    if (!WriteFileAtomically(out, *zip)) {
        error = "cannot write " + out;
        return false;
    }
    return true;
}

}  // namespace vellmoor::content
