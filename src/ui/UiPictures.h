// The interface pictures of the application package (ui/<name>.png) as sprites, one shared copy
// of each per world.
//
// Only the PNG header is read here, for the size: the pixels are decoded by the backend that
// draws, so a headless run never decodes one. Without a package (unit tests that build screens
// with no resources) or for a missing picture the answer is nullptr and the caller draws a flat
// colour instead; a missing picture is logged once.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace vellmoor::ui {

class UiPictures final {
public:
    /// The package folder the pictures are read from.
    static constexpr const char* FOLDER = "ui/";

    UiPictures() = delete;

    /// The picture named name (without ".png"), or nullptr when there is none.
    static std::shared_ptr<const engine::Sprite> Get(const std::string& name);
};

}  // namespace vellmoor::ui
