// PNG encoding and decoding of Image with libpng. Encoding writes no time or text chunks, so the
// same picture always gives the same bytes. A picture that is opaque throughout is written without
// its alpha channel, and rows are written unfiltered: the painted pictures are flat areas and
// gradients, which zlib packs about as tightly unfiltered as filtered, and an unfiltered PNG is
// written twice and read about three times as fast (the per-pixel filters, Paeth above all, are
// most of the work of decoding a large picture).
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
