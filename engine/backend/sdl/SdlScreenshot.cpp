/*
 * Builds, draws and saves one frame in a single call through local objects, turning a failed save
 * into an exception that carries the path and reason.
 */
#include "engine/backend/sdl/SdlScreenshot.h"

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"

#include <stdexcept>
#include <string>

namespace engine {

void SdlScreenshot::Capture(World& world, const std::filesystem::path& file) {
    DrawListBuilder builder;
    const DrawList& list = builder.Build(world);
    // The list carries the screen size, so it must be built before the surface.
    SdlOffscreen surface(list.ScreenWidth, list.ScreenHeight);
    surface.Draw(list);
    std::string error;
    if (!surface.SavePng(file, error)) throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

}  // namespace engine
