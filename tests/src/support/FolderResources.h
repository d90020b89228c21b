// A test package over a folder of fixture files, with per-path overrides so that one test can
// make a file missing or malformed without a fixture folder of its own. Stands in until the
// engine's own folder package is available to the game's tests.
#pragma once

#include "engine/io/Resources.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vellmoor::test {

class FolderResources final : public engine::IResources {
public:
    explicit FolderResources(std::filesystem::path root) : mRoot(std::move(root)) {}

    /// Replaces the text resource at path; nullopt makes it missing.
    void Override(const std::string& path, std::optional<std::string> text) { mOverrides[path] = std::move(text); }

    std::optional<std::string> LoadText(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view path) const override;
    std::string Location() const override { return mRoot.string(); }

private:
    std::filesystem::path mRoot;
    std::map<std::string, std::optional<std::string>, std::less<>> mOverrides;
};

}  // namespace vellmoor::test
