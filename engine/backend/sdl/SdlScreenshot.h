// A screenshot of a World's current frame: its draw list drawn by the software renderer at the
// screen's size, saved as PNG. Works with no display (SDL_VIDEODRIVER=dummy).
#pragma once

#include <filesystem>

namespace engine {

class World;

class SdlScreenshot final {
public:
    /// Throws std::runtime_error with the reason when the file cannot be written.
    static void Capture(World& world, const std::filesystem::path& file);
};

}  // namespace engine
