// The font files texts are measured and drawn with: DejaVu Sans, regular and bold (Debian's
// fonts-dejavu-core). The renderer rasterises with these and the metrics measure them, so both
// must name the same files.
#pragma once

namespace engine {

struct FontFiles final {
    static constexpr const char* REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

}  // namespace engine
