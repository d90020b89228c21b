// The entry point of the SDL backend's module (SdlBackendModule): the table of what the program
// calls in it.
#include "engine/backend/SdlBackendModule.h"
#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace {

const engine::SdlBackendModule::Api API{&engine::SdlDisplay::Available, &engine::SdlWindow::Run,
                                        &engine::SdlScreenshot::Capture};

}  // namespace

extern "C" __attribute__((visibility("default"))) const engine::SdlBackendModule::Api* vellmoor_sdl_backend() {
    return &API;
}
