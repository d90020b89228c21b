/*
 * Keeps materials as short lists of named parameters, and a library per World that finds them by
 * name. Setters search the list linearly and raise the revision only when a parameter is added or
 * its value differs; draw commands record that number. The library fills itself with the built-ins
 * when it is constructed, through the same add that Register uses. The spotlight calculation reads
 * its inputs from the parameters on each call.
 */
#include "engine/render/Material.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr float DEFAULT_SPOT_RADIUS = 3.5f;
constexpr float DEFAULT_SPOT_SOFTNESS = 0.25f;
constexpr float SPOT_RADIUS_UNITS_PER_HALF_WIDTH = 14.0f;

// The World's materials by name, the built-ins made on first use.
struct MaterialLibrary final {
    std::unordered_map<std::string, std::shared_ptr<Material>> ByName;
    // Held apart from the map, so registering another material under the default's name changes
    // what Find returns but not Default.
    std::shared_ptr<Material> DefaultSprite;

    MaterialLibrary() {
        DefaultSprite = Material::Create(std::string(Material::DEFAULT_SPRITE), Material::Shading::Sprite);
        add(DefaultSprite);
        add(Material::Create(std::string(Material::SILHOUETTE), Material::Shading::Silhouette));
        add(Material::Create(std::string(Material::SPOTLIGHT), Material::Shading::Spotlight));
    }
    // std::move is only a cast here, so the name is still readable as the key. An existing entry
    // is replaced, while holders of the old pointer keep their material.
    void add(std::shared_ptr<Material> m) { ByName[m->Name()] = std::move(m); }
};

template <class Params>
auto findParam(Params& params, std::string_view name) {
    return std::find_if(params.begin(), params.end(), [name](const auto& p) { return p.Name == name; });
}

float smoothStep(float edge0, float edge1, float x) {
    // Coinciding edges make a hard step and avoid a division by zero; x exactly on the edge gives
    // 1.
    if (edge1 <= edge0) return x < edge0 ? 0.0f : 1.0f;
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// The defaults go straight into the lists, so a new material starts at revision 0.
Material::Material(std::string name, Shading shading) : mName(std::move(name)), mShading(shading) {
    switch (mShading) {
        case Shading::Sprite:
            break;
        case Shading::Silhouette:
            mVectors.push_back({"_Color", Vec4(0.16f, 0.17f, 0.22f, 1.0f)});
            break;
        case Shading::Spotlight:
            mVectors.push_back({"_Color", Vec4(0.0f, 0.0f, 0.0f, 0.72f)});
            mVectors.push_back({"_Position", Vec4()});
            mFloats.push_back({"_Radius", DEFAULT_SPOT_RADIUS});
            mFloats.push_back({"_Aspect", 9.0f / 16.0f});
            mFloats.push_back({"_SmoothStep", DEFAULT_SPOT_SOFTNESS});
            break;
    }
}

std::shared_ptr<Material> Material::Create(std::string name, Shading shading) {
    return std::make_shared<Material>(std::move(name), shading);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // The copy can restart at 0 because draw commands compare the material pointer as well as the
    // revision.
    copy->mRevision = 0;
    return copy;
}

std::shared_ptr<Material> Material::Find(std::string_view name) {
    auto& library = World::Current().Static<MaterialLibrary>();
    auto it = library.ByName.find(std::string(name));
    if (it == library.ByName.end()) {
        Log::Error("[Material] unknown material '{}'", name);
        return nullptr;
    }
    return it->second;
}

void Material::Register(std::shared_ptr<Material> material) {
    if (!material) return;
    World::Current().Static<MaterialLibrary>().add(std::move(material));
}

const std::shared_ptr<Material>& Material::Default() { return World::Current().Static<MaterialLibrary>().DefaultSprite; }

void Material::SetFloat(std::string_view name, float value) {
    if (auto it = findParam(mFloats, name); it != mFloats.end()) {
        // Setting the same value every frame leaves the revision alone, so it does not make a
        // still frame look changed.
        if (it->Value == value) return;
        it->Value = value;
    } else {
        mFloats.push_back({std::string(name), value});
    }
    ++mRevision;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = findParam(mFloats, name);
    return it != mFloats.end() ? it->Value : fallback;
}

bool Material::HasFloat(std::string_view name) const { return findParam(mFloats, name) != mFloats.end(); }

void Material::SetVector(std::string_view name, Vec4 value) {
    if (auto it = findParam(mVectors, name); it != mVectors.end()) {
        if (it->Value == value) return;
        it->Value = value;
    } else {
        mVectors.push_back({std::string(name), value});
    }
    ++mRevision;
}

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    auto it = findParam(mVectors, name);
    return it != mVectors.end() ? it->Value : fallback;
}

bool Material::HasVector(std::string_view name) const { return findParam(mVectors, name) != mVectors.end(); }

float Material::SpotlightCoverage(Vec2 point) const {
    const Vec2 centre = GetVector("_Position").XY();
    const float aspect = GetFloat("_Aspect", 1.0f);
    // The default 3.5 gives 3.5 / 14 = 0.25 half-widths; a negative radius counts as zero.
    const float radius = std::max(GetFloat("_Radius", DEFAULT_SPOT_RADIUS), 0.0f) / SPOT_RADIUS_UNITS_PER_HALF_WIDTH;
    const float softness = Clamp01(GetFloat("_SmoothStep", DEFAULT_SPOT_SOFTNESS));
    // x runs over half-widths, y over half-heights: scaling y by height ÷ width measures both in
    // half-widths, so the hole is round on screen.
    const float dx = point.X - centre.X;
    // With an aspect of 9/16, a y offset of 1 counts as 0.5625 half-widths.
    const float dy = (point.Y - centre.Y) * aspect;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // With radius 0.25 and softness 0.25 the fade runs from 0.1875 to 0.25, and a distance of
    // 0.21875 gives 0.5. A zero radius makes both edges 0, so even the centre is fully covered.
    return smoothStep(radius * (1.0f - softness), radius, distance);
}

}  // namespace engine
