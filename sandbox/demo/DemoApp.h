// The engine demo as an application: its composition (what `start` and the window build), its
// sections of the harness snapshot, and a headless run that plays it and tells what happened.
//
// Snapshot sections:
//   "screens": { "open": the active children of the UI canvas, "top": the last of them,
//                "popups": the open ones that are popups }
//   "demo":    { "found", "total", "found_names", "popup_scale",
//                "camera": { "x", "y", "ortho_size" } }
#pragma once

#include "engine/backend/LaunchSettings.h"

#include <filesystem>
#include <iosfwd>

namespace engine {
class SimRegistry;
}

namespace sandbox::demo {

class DemoApp final {
public:
    /// Registers the demo scene and loads it.
    static engine::Composition Composition();
    /// The composition and the snapshot sections, for the harness.
    static void Register(engine::SimRegistry& registry);
    /// Plays the demo on the headless backend with its data in dataFolder, writing what
    /// happened to out; 0 when every step ran.
    static int RunHeadless(std::ostream& out, const std::filesystem::path& dataFolder);
};

}  // namespace sandbox::demo
