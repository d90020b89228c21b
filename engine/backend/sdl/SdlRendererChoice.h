// Which of SDL's renderers a window draws with. On a GPU the OpenGL renderer draws whole frames
// cheaply; where OpenGL itself would run on the CPU (Mesa's llvmpipe, softpipe or swrast), SDL's
// software renderer with its partial redraws costs a fraction of that, and the window uses it.
//
// Loading OpenGL to read its renderer string costs about 80 ms and 40 MB on a CPU rasteriser, so
// a machine with no GPU device at all (no DRM or NVIDIA device node: Mesa can only rasterise on
// the CPU there) is taken for a CPU rasteriser without asking; elsewhere the string decides.
// SDL_RENDER_DRIVER in the environment picks SDL's driver itself, over the build setting.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class SdlRendererChoice final {
public:
    enum class Setting { Auto, Gl, Software };

    /// The RENDERER setting's value ("auto", "gl", "software"); none for anything else.
    static std::optional<Setting> Parse(std::string_view value);
    /// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
    static bool IsCpuRasteriser(std::string_view glRenderer);
    /// Whether devFolder (normally /dev) holds a GPU's device node.
    static bool HasGpuDevice(const std::filesystem::path& devFolder = "/dev");
};

}  // namespace engine
