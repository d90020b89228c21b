// Text metrics for tests, simple enough to work out by hand: every byte of a line is half the
// pixel size wide (so keep to ASCII), and every line is the pixel size high.
#pragma once

#include "engine/render/ITextMetrics.h"

namespace engine::testing {

class HalfEmMetrics final : public ITextMetrics {
public:
    float LineWidth(std::string_view line, const std::string&, bool, int pixelSize) override {
        ++Calls;
        return static_cast<float>(line.size()) * 0.5f * static_cast<float>(pixelSize);
    }
    float BlockHeight(int lines, const std::string&, bool, int pixelSize) override {
        return static_cast<float>(lines * pixelSize);
    }
    /// Lines measured so far.
    int Calls = 0;
};

}  // namespace engine::testing
