// A scratch copy of the shipped package (the assets/ folder with its built bundles) that a test
// may break. Files are hard-linked where the file system allows it; every change goes through
// WriteFileAtomically, which replaces a link instead of writing through it, so the originals
// stay untouched.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace vellmoor::content::testing {

class PackageCopy final {
public:
    PackageCopy();
    ~PackageCopy();
    PackageCopy(const PackageCopy&) = delete;
    PackageCopy& operator=(const PackageCopy&) = delete;

    const std::string& Path() const { return mPath; }
    /// Reads a JSON file of the copy, lets edit change it and writes it back.
    void EditJson(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const;
    /// Same for the scene.json inside a scene's bundle.
    void EditScene(const std::string& sceneName, const std::function<void(nlohmann::json&)>& edit) const;
    void Write(const std::string& file, const std::string& text) const;
    void Remove(const std::string& file) const;

private:
    std::string mPath;
};

}  // namespace vellmoor::content::testing
