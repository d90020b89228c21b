// Finding and opening the application package: a folder or a zip, told apart by what the path
// is, and the installed default (the application's package file beside the executable, else a
// folder it names, such as the source tree's assets/ for runs from the build tree).
#pragma once

#include "engine/io/Resources.h"

#include <filesystem>
#include <memory>

namespace engine {

class Package final {
public:
    /// The package at location: a folder or a zip file; nothing (and a logged error) otherwise.
    static std::unique_ptr<IResources> Open(const std::filesystem::path& location);
    /// Where the installed package is: fileName beside the executable, else fallback.
    static std::filesystem::path InstalledLocation(const std::string& fileName, const std::filesystem::path& fallback);
    /// The text resource at path without extension (the ".json" file) read through LoadFile:
    /// the one implementation of IResources::LoadText.
    static std::optional<std::string> LoadTextVia(const IResources& resources, std::string_view path);
};

}  // namespace engine
