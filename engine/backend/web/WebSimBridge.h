// The play harness in the browser's page (the page opened with "?sim"): the page's
// window.vellmoorSim(line) hands each command here and gets back the JSON text that
// `vellmoor sim --stdin` would print for it ("" for a blank or comment line). Frames advance only
// on command, as in the headless harness; after each command the current frame is drawn on the
// canvas through WebGL, and `screenshot` answers with that picture as a PNG data URL in the
// reply's "png" field.
//
// The screen starts as the canvas's size in device pixels and density (a `screen` command
// before `start` replaces it), so a touch on the canvas lands where the snapshot's screen
// rectangles say. Touch, mouse and wheel events the page received since the previous command
// are handed to the running World before the command runs.
#pragma once

#include "engine/backend/headless/SimHarness.h"

namespace engine {

class WebSimBridge final {
public:
    /// Opens the canvas and the harness on options; the bridge lives as long as the page.
    /// False with a logged error when no WebGL context can be had.
    static bool Start(SimRegistry& registry, SimOptions options);
    /// One command's reply.
    static std::string Run(const std::string& line);
};

}  // namespace engine
