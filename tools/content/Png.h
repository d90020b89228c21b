// PNG encoding and decoding of Image through libpng's simplified interface. Encoding writes no
// time or text chunks, so the same picture always gives the same bytes.
#pragma once

#include "tools/content/Image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vellmoor::content {

std::vector<std::uint8_t> EncodePng(const Image& image);
/// The picture, or nothing when the bytes are not a PNG that libpng can read.
std::optional<Image> DecodePng(const std::vector<std::uint8_t>& bytes);

}  // namespace vellmoor::content
