// A named material: the shading a backend applies to a quad, plus float and vector parameters.
//
// The backend knows three shadings:
//  - Sprite: the texture times the draw colour (the default sprite material).
//  - Silhouette: a flat colour, the "_Color" parameter times the draw colour, with the
//    texture's alpha: the sprite's outline filled in one colour.
//  - Spotlight: a full-rectangle overlay of "_Color" times the draw colour with a soft round
//    hole. "_Position" (x, y, 0, 0) is the hole's centre, x and y from -1 to 1 across the drawn
//    rectangle (the command's quad, its lower-left corner at (-1, -1)); "_Radius" its size (the
//    radius is _Radius / 14 half-widths of the rectangle, so 3.5 frames a button and 20 uncovers
//    a whole 4:3 or wider screen); "_Aspect" the rectangle's height ÷ width, which keeps the hole
//    round; "_SmoothStep" the soft edge as a share (0..1) of the radius. SpotlightCoverage gives
//    the overlay's opacity factor at a point, for every backend to use.
//
// Materials are shared by pointer (a renderer's material is the shared one unless it makes its
// own copy); every parameter change bumps the revision, so a draw list can tell that a frame
// changed. Built-in materials are found by name in the current World's library.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Vec4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material final {
public:
    enum class Shading { Sprite, Silhouette, Spotlight };

    /// Names of the built-in materials.
    static constexpr std::string_view DEFAULT_SPRITE = "Materials/DefSpriteMaterial";
    static constexpr std::string_view SILHOUETTE = "Materials/SilhouetteMaterial";
    static constexpr std::string_view SPOTLIGHT = "Materials/TutorFocusMaterial";

    Material(std::string name, Shading shading);
    /// A copy with its own parameters (and a fresh revision), for per-object changes.
    std::shared_ptr<Material> Clone() const;

    /// A fresh material of the given shading with its default parameters.
    static std::shared_ptr<Material> Create(std::string name, Shading shading);
    /// A material of the current World's library by name (the built-ins above and those that
    /// were registered); nothing (and a logged error) for an unknown name.
    static std::shared_ptr<Material> Find(std::string_view name);
    /// Adds or replaces a material of the current World's library under its name.
    static void Register(std::shared_ptr<Material> material);
    /// The library's default sprite material.
    static const std::shared_ptr<Material>& Default();

    const std::string& Name() const { return mName; }
    Shading GetShading() const { return mShading; }

    void SetFloat(std::string_view name, float value);
    /// The parameter's value, or fallback when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    bool HasVector(std::string_view name) const;

    struct FloatParam final {
        std::string Name;
        float Value;
    };
    struct VectorParam final {
        std::string Name;
        Vec4 Value;
    };
    const std::vector<FloatParam>& Floats() const { return mFloats; }
    const std::vector<VectorParam>& Vectors() const { return mVectors; }

    /// Bumped by every parameter change.
    std::uint64_t Revision() const { return mRevision; }

    /// For the spotlight shading: the overlay's opacity factor (0 in the hole, 1 outside, soft in
    /// between) at a point given in the rectangle's -1..1 coordinates.
    float SpotlightCoverage(Vec2 point) const;

private:
    std::string mName;
    Shading mShading;
    std::vector<FloatParam> mFloats;
    std::vector<VectorParam> mVectors;
    std::uint64_t mRevision = 0;
};

}  // namespace engine
