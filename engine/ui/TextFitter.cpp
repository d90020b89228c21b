#include "engine/ui/TextFitter.h"

#include "engine/render/ITextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The text laid out at one size; a word wider than the box still gets a line of its own, so a
// text that does not fit is laid out all the same.
bool layOut(ITextMetrics& metrics, const TextFitter::Request& request, const std::string& font, int size,
            std::string& out) {
    // The backend wraps at whole pixels, so a line may be as wide as the box's whole pixels.
    const float width = std::floor(request.Box.X);
    const auto wide = [&](std::string_view line) { return metrics.LineWidth(line, font, request.Bold, size) > width; };
    bool fits = true;
    int lines = 0;
    out.clear();
    const auto endLine = [&](std::string_view line) {
        if (lines++ > 0) out += '\n';
        out += line;
    };
    std::string_view rest = request.Text;
    while (true) {
        const std::size_t breakAt = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, breakAt);
        if (!request.Wrap) {
            fits = fits && !wide(paragraph);
            endLine(paragraph);
        } else {
            std::string line;
            std::size_t from = 0;
            while (from <= paragraph.size()) {
                const std::size_t space = std::min(paragraph.find(' ', from), paragraph.size());
                const std::string_view word = paragraph.substr(from, space - from);
                from = space + 1;
                if (word.empty()) continue;
                const std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
                if (!wide(candidate)) {
                    line = candidate;
                    continue;
                }
                if (!line.empty()) endLine(line);
                line = std::string(word);
                fits = fits && !wide(line);
            }
            endLine(line);
        }
        if (breakAt == std::string_view::npos) break;
        rest.remove_prefix(breakAt + 1);
    }
    return fits && metrics.BlockHeight(lines, font, request.Bold, size) <= request.Box.Y;
}

}  // namespace

TextFitter::Result TextFitter::Fit(ITextMetrics& metrics, const Request& request) {
    const int own = std::max(1, static_cast<int>(std::lround(request.PixelSize)));
    const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(own) * MIN_SCALE)));
    const std::string font(request.Font);
    Result result;
    for (int size = own; size >= smallest; --size) {
        result.PixelSize = static_cast<float>(size);
        result.Fits = layOut(metrics, request, font, size, result.Content);
        if (result.Fits) break;
    }
    return result;
}

}  // namespace engine
