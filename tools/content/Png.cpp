/*
 * Converts between Image and PNG bytes. EncodePng packs the pixels into a byte buffer and hands
 * writeRows pointers into it, and libpng passes its output back through appendBytes. DecodePng
 * uses libpng's simplified png_image interface and reads straight into the Image's pixels. Failure
 * gives an empty vector when encoding and nothing when decoding.
 */
#include "tools/content/Png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace vellmoor::content {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Writes the rows; false when libpng gave up. Nothing with a destructor lives here, as libpng
// reports errors by jumping back to the setjmp.
bool writeRows(std::vector<std::uint8_t>& out, png_uint_32 width, png_uint_32 height, bool alpha,
               const std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error later in this function jumps back here with a nonzero value and takes the
    // clean-up path. info is set before setjmp and not changed after it, so it still holds its
    // value after the jump.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.Empty()) return {};
    const auto& pixels = image.Pixels();
    // One pixel with alpha below 255 is enough to give the whole picture four channels.
    const bool alpha = std::any_of(pixels.begin(), pixels.end(), [](const Rgba& p) { return p.A != 255; });
    const std::size_t channels = alpha ? 4 : 3;
    const auto width = static_cast<std::size_t>(image.Width());
    std::vector<std::uint8_t> packed(pixels.size() * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint8_t* p = &packed[i * channels];
        p[0] = pixels[i].R;
        p[1] = pixels[i].G;
        p[2] = pixels[i].B;
        if (alpha) p[3] = pixels[i].A;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.Height()));
    // The pointers lead into packed, which must not be resized until writeRows returns. In an
    // opaque picture 3 pixels wide, row 2 starts at byte 2 * 3 * 3 = 18.
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &packed[y * width * channels];
    std::vector<std::uint8_t> bytes;
    if (!writeRows(bytes, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), alpha, rows)) {
        return {};
    }
    return bytes;
}

std::optional<Image> DecodePng(const std::vector<std::uint8_t>& bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    constexpr png_uint_32 MAX_SIDE = 8192;
    // The size is bounded before the Image is allocated: 8192 by 8192 at four bytes a pixel is 256
    // MiB.
    if (png.width == 0 || png.height == 0 || png.width > MAX_SIDE || png.height > MAX_SIDE) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // Row stride 0 means tightly packed rows, so Rgba has to be exactly four bytes in the order R,
    // G, B, A.
    if (!png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace vellmoor::content
