// A test package over a folder of fixture files (the engine's folder package), with per-path
// overrides so that one test can make a file missing or malformed without a fixture folder of
// its own.
#pragma once

#include "engine/io/FolderResources.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vellmoor::test {

class FixtureResources final : public engine::IResources {
public:
    explicit FixtureResources(std::filesystem::path root) : mFolder(std::move(root)) {}

    /// Replaces the text resource at path; nullopt makes it missing.
    void Override(const std::string& path, std::optional<std::string> text) { mOverrides[path] = std::move(text); }

    std::optional<std::string> LoadText(std::string_view path) const override {
        if (auto it = mOverrides.find(path); it != mOverrides.end()) return it->second;
        return mFolder.LoadText(path);
    }
    std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view path) const override {
        return mFolder.LoadFile(path);
    }
    std::string Location() const override { return mFolder.Location(); }

private:
    engine::FolderResources mFolder;
    std::map<std::string, std::optional<std::string>, std::less<>> mOverrides;
};

}  // namespace vellmoor::test
