/*
 * Makes a private copy of the assets folder in the temporary directory, edits files in it for a
 * test and deletes it when the object goes. Both edit methods read, parse, call the edit and write
 * back only after it has returned, so an edit that throws leaves the file as it was.
 */
#include "tests/tools/support/PackageCopy.h"

#include "tools/content/Archive.h"
#include "tools/content/Package.h"
#include "tools/content/SceneBundle.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace vellmoor::content::testing {

namespace fs = std::filesystem;

namespace {

void linkOrCopy(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // A folder is visited before its contents, so the target's parent exists by the time a
        // file is linked.
        fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        std::error_code ec;
        fs::create_hard_link(entry.path(), target, ec);
        // A hard link cannot cross file systems, so a temporary directory on another one gets real
        // copies.
        if (ec) fs::copy_file(entry.path(), target);
    }
}

}  // namespace

PackageCopy::PackageCopy() {
    static std::atomic<int> counter{0};
    // The process id separates parallel test processes, the counter the copies within one.
    fs::path dir = fs::temp_directory_path() / ("vellmoor-pack-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    linkOrCopy(fs::path(VELLMOOR_SOURCE_DIR) / "assets", dir);
    mPath = dir.string();
}

PackageCopy::~PackageCopy() {
    // The error code keeps remove_all from throwing, which in a destructor would end the program.
    std::error_code ec;
    fs::remove_all(mPath, ec);
}

void PackageCopy::Write(const std::string& file, const std::string& text) const {
    if (!WriteFileAtomically((fs::path(mPath) / file).string(), std::vector<std::uint8_t>(text.begin(), text.end()))) {
        throw std::runtime_error("cannot write " + file);
    }
}

void PackageCopy::Remove(const std::string& file) const {
    // Removes only the copy's link; the original keeps its data. A file that is absent is no
    // error.
    fs::remove(fs::path(mPath) / file);
}

void PackageCopy::EditJson(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
    auto bytes = ReadFileBytes((fs::path(mPath) / file).string());
    if (!bytes) throw std::runtime_error("no " + file);
    auto j = nlohmann::json::parse(bytes->begin(), bytes->end());
    edit(j);
    Write(file, j.dump(1));
}

void PackageCopy::EditScene(const std::string& sceneName, const std::function<void(nlohmann::json&)>& edit) const {
    std::string file = SceneBundle::PathOf(sceneName), error;
    auto bytes = ReadFileBytes((fs::path(mPath) / file).string());
    auto entries = bytes ? Archive::Read(*bytes, error) : std::nullopt;
    if (!entries) throw std::runtime_error("no bundle " + file);
    // A reference into entries, so assigning the new text changes what is packed below.
    auto& scene = entries->front().second;
    auto j = nlohmann::json::parse(scene.begin(), scene.end());
    edit(j);
    std::string text = j.dump(1);
    scene.assign(text.begin(), text.end());
    auto zip = Archive::Write(*entries);
    if (!zip || !WriteFileAtomically((fs::path(mPath) / file).string(), *zip)) throw std::runtime_error("cannot write " + file);
}

}  // namespace vellmoor::content::testing
