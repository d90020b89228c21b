// Turns a scene bundle (scene.json and its PNG pictures) into the object template of a
// hidden-object scene: a root carrying HOGameSceneManager, the scene's own camera framing the
// whole picture, the backdrop, the hidden, passive and patch items, each with its sprite
// renderer and (backdrop and hidden items) its polygon hit shape.
//
// The bundle is outside input: any field of the wrong type, a format other than 1, a size out
// of range, a polygon that is not a list of points or a picture the bundle lacks fails the whole
// scene with a reason, never a half-built template. Pictures stay encoded in the template's
// textures (sizes come from their PNG headers); only a backend that draws decodes them.
#pragma once

#include "engine/core/ObjectTemplate.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Bundle;
}

namespace vellmoor::gameplay {

class SceneTemplateReader final {
public:
    static constexpr int FORMAT = 1;
    static constexpr int MAX_SCENE_SIDE = 16384;
    static constexpr std::size_t MAX_ITEMS = 1024;
    static constexpr std::size_t MAX_POLYGON_POINTS = 256;
    /// The name of the scene's own camera object (replaced by the game's camera at set-up).
    static constexpr std::string_view CAMERA_OBJECT = "SceneCamera";

    /// The encoded bytes of a picture by its entry name, or nothing when it is missing.
    using PictureSource = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& entry)>;

    /// The template of the bundle's scene, or nothing with the reason in error.
    static std::optional<engine::ObjectTemplate> Read(const engine::Bundle& bundle, std::string& error);
    /// The template of a scene.json text whose pictures come from pictures.
    static std::optional<engine::ObjectTemplate> ReadText(std::string_view sceneJson, const PictureSource& pictures,
                                                          std::string& error);
};

}  // namespace vellmoor::gameplay
