// Texture sizes come from the IHDR chunk of images in downloaded bundles: any bytes must give a
// size within limits or nothing, never a read past the end.
#include "engine/log/Log.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsole(nullptr);
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto read = engine::Texture::ReadPngSize(bytes)) {
        if (read->Width <= 0 || read->Height <= 0 || read->Width > 16384 || read->Height > 16384) std::abort();
    }
    const auto texture = engine::Texture::FromEncoded("fuzz", engine::Texture::Bytes(data, data + size));
    if (texture->Width() < 0 || texture->Height() < 0) std::abort();
    return 0;
}
