// Package resources for tests: texts set in the test, else files of a fixture folder.
#pragma once

#include "engine/io/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace vellmoor::test {

class TestResources final : public engine::IResources {
public:
    explicit TestResources(std::filesystem::path folder = {}) : mFolder(std::move(folder)) {}

    std::map<std::string, std::string, std::less<>> Texts;

    std::optional<std::string> LoadText(std::string_view path) const override {
        if (auto it = Texts.find(path); it != Texts.end()) return it->second;
        if (mFolder.empty()) return std::nullopt;
        std::ifstream in(mFolder / (std::string(path) + ".json"), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view) const override { return std::nullopt; }
    std::string Location() const override { return mFolder.string(); }

private:
    std::filesystem::path mFolder;
};

/// The content fixtures folder of the tests.
inline std::filesystem::path ContentFixtures() {
    return std::filesystem::path(VELLMOOR_SOURCE_DIR) / "tests/src/content/fixtures";
}

}  // namespace vellmoor::test
