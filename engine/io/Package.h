// Finding and opening the application package: a folder or a zip, told apart by what the path
// is, and the installed default (vellmoor.pak beside the executable, else the source tree's
// assets/ folder, for runs from the build tree).
#pragma once

#include "engine/io/Resources.h"

#include <filesystem>
#include <memory>

namespace engine {

class Package final {
public:
    static constexpr const char* FILE_NAME = "vellmoor.pak";

    /// The package at location: a folder or a zip file; nothing (and a logged error) otherwise.
    static std::unique_ptr<IResources> Open(const std::filesystem::path& location);
    /// Where the installed package is.
    static std::filesystem::path InstalledLocation();
    static std::unique_ptr<IResources> OpenInstalled() { return Open(InstalledLocation()); }
    /// The text resource at path without extension (the ".json" file) read through LoadFile:
    /// the one implementation of IResources::LoadText.
    static std::optional<std::string> LoadTextVia(const IResources& resources, std::string_view path);
};

}  // namespace engine
