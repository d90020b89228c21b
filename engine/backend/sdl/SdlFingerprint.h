// A running 64-bit fingerprint of what a draw is made of (numbers, colours, rectangles, texts),
// by which the renderer tells a command, or a picture at a size, from the previous draw's. The
// mix spreads every input bit over the whole value, so two different inputs sharing one is not a
// concern; the same inputs in the same order always give the same value.
#pragma once

#include "engine/backend/sdl/SdlPixelRect.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

class SdlFingerprint final {
public:
    void Add(std::uint64_t value) {
        std::uint64_t x = mValue ^ value;
        x += 0x9e3779b97f4a7c15ULL;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        mValue = x ^ (x >> 31);
    }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(Color c) {
        Add(c.R);
        Add(c.G);
        Add(c.B);
        Add(c.A);
    }
    void Add(const Rect& r) {
        Add(r.X);
        Add(r.Y);
        Add(r.Width);
        Add(r.Height);
    }
    void Add(const SdlPixelRect& r) {
        Add(r.X);
        Add(r.Y);
        Add(r.Width);
        Add(r.Height);
    }
    void Add(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        for (std::size_t i = 0; i < text.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, std::min<std::size_t>(8, text.size() - i));
            Add(word);
        }
    }
    std::uint64_t Value() const { return mValue; }

private:
    std::uint64_t mValue = 0x243f6a8885a308d3ULL;
};

}  // namespace engine
