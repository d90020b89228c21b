// The spotlight's coverage as a texture: white with Material::SpotlightCoverage as its alpha,
// over the material's coordinates from -1 to 1 across the command's bounds (y up), computed at a
// quarter of the resolution (the soft edge hides the scaling, and a full-screen mask costs a
// sixteenth) and kept until the material, its revision or the size it covers changes.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Material;

class SdlSpotlightMask final {
public:
    /// Output pixels per mask texel, each way.
    static constexpr int DIVISOR = 4;

    /// The renderer must outlive the mask.
    explicit SdlSpotlightMask(SDL_Renderer* renderer);
    SdlSpotlightMask(const SdlSpotlightMask&) = delete;
    SdlSpotlightMask& operator=(const SdlSpotlightMask&) = delete;
    ~SdlSpotlightMask();

    /// The mask of the material over a command width × height output pixels large; null when
    /// SDL cannot make it.
    SDL_Texture* For(const Material& material, int width, int height);
    /// The mask's alpha for a width × height texel mask, rows from the top.
    static std::vector<std::uint8_t> Coverage(const Material& material, int width, int height);

private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mMask = nullptr;
    const Material* mSource = nullptr;
    std::uint64_t mRevision = 0;
    int mWidth = 0;
    int mHeight = 0;
};

}  // namespace engine
