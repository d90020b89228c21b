// The SDL backend (the window, screenshots) as a module of its own beside the program
// (vellmoor-sdl.so in the program's folder), opened the first time a window or a screenshot
// needs it. A headless run then loads none of SDL's libraries — SDL, SDL_ttf and the sixty-odd
// below them (X11, Wayland, audio) — whose loading and relocation were most of its start-up.
//
// The module holds backend/sdl's code and takes the engine's from the program, which exports its
// symbols for it; its one entry point (ENTRY) hands over the table of what the program calls.
// It stays loaded until the process ends.
#pragma once

#include "engine/backend/sdl/SdlWindow.h"

#include <filesystem>
#include <string>

namespace engine {

class World;

class SdlBackendModule final {
public:
    struct Api final {
        /// SdlDisplay::Available.
        bool (*DisplayAvailable)(std::string& reason);
        /// SdlWindow::Run.
        int (*RunWindow)(const SdlWindow::Options& options, const SdlWindow::Builder& build);
        /// SdlScreenshot::Capture.
        void (*Capture)(World& world, const std::filesystem::path& file);
    };

    static constexpr const char* FILE_NAME = "vellmoor-sdl.so";
    static constexpr const char* ENTRY = "vellmoor_sdl_backend";

    /// The module's table, the module opened on the first call (from any thread). Throws
    /// std::runtime_error naming the module and why when it cannot be opened; a later call
    /// tries again.
    static const Api& Get();
};

}  // namespace engine
