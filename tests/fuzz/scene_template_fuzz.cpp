// Bytes as a bundle's scene.json whose pictures all exist: the reader must yield a template or
// a reason, and a template must build into a scene without failing.
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "src/gameplay/SceneTemplateReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::vector<std::uint8_t> pngHeader() {
    const std::uint8_t bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0,    0,   0,   16,  0,    0,    0,    16,   8, 6, 0, 0, 0,   0,   0,   0};
    return {std::begin(bytes), std::end(bytes)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsole(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto scene = vellmoor::gameplay::SceneTemplateReader::ReadText(
        text, [](const std::string&) { return std::optional<std::vector<std::uint8_t>>(pngHeader()); }, error);
    if (!scene) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    engine::World world;
    world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
    world.Instantiate(*scene);
    world.Step(1.0f / 60.0f);
    return 0;
}
