/*
 * Matches text and device nodes to tell which renderer suits, keeping no state; both string tests
 * lower-case their input first, so "GL" and "gl" parse alike.
 */
#include "engine/backend/sdl/SdlRendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which a
    // non-ASCII byte can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::optional<SdlRendererChoice::Setting> SdlRendererChoice::Parse(std::string_view value) {
    const std::string v = lowered(value);
    if (v == "auto") return Setting::Auto;
    if (v == "gl") return Setting::Gl;
    if (v == "software") return Setting::Software;
    return std::nullopt;
}

bool SdlRendererChoice::IsCpuRasteriser(std::string_view glRenderer) {
    const std::string name = lowered(glRenderer);
    static constexpr std::array<std::string_view, 3> CPU = {"llvmpipe", "softpipe", "swrast"};
    // A substring is enough, since drivers add details after the name: "llvmpipe (LLVM ...)" still
    // matches.
    return std::any_of(CPU.begin(), CPU.end(), [&](std::string_view cpu) { return name.find(cpu) != std::string::npos; });
}

bool SdlRendererChoice::HasGpuDevice(const std::filesystem::path& devFolder) {
    std::error_code ec;
    if (std::filesystem::exists(devFolder / "nvidiactl", ec)) return true;
    // With ec passed, a missing dri folder gives an empty loop rather than an exception, and the
    // answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(devFolder / "dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
}

}  // namespace engine
