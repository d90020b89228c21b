// `vellmoor-content build`: every scene bundle and the interface pictures, built in parallel
// and only when their inputs changed. Each output has a stamp holding the hash of its inputs
// (the source files, the seed and TOOL_VERSION); an output whose stamp matches is left alone.
// Bump TOOL_VERSION whenever the drawing code changes what it makes.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace vellmoor::content {

struct BuildOptions {
    std::string OutDir = "assets";  // the package root: bundles/, ui/ and .stamps/ go below it
    std::string SceneDir;  // the scene sources; empty means OutDir/scenes
    std::uint64_t Seed = 1;
    int Jobs = 0;  // 0 = one per processor
    bool Force = false;  // rebuild even when the stamps match
    std::string FontPath;  // empty means the system's colour emoji font
};

class ContentBuilder final {
public:
    static constexpr const char* TOOL_VERSION = "vellmoor-content 7";

    explicit ContentBuilder(BuildOptions options);

    /// Builds what is out of date, one progress line per output; 0 on success, 1 on failure.
    int Run(std::ostream& progress);

private:
    BuildOptions mOptions;
};

}  // namespace vellmoor::content
