// The building blocks of the screens' layouts built in code: anchored elements, stretched
// panels, labels and buttons in the game's colours. Names become object names, so the harness
// can press "FinishScreen/window/closeBtn".
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace vellmoor::ui {

class LayoutKit final {
public:
    static constexpr engine::Color PANEL_BACK{0.10f, 0.09f, 0.14f, 0.85f};
    static constexpr engine::Color BUTTON{0.87f, 0.62f, 0.20f, 1.0f};
    static constexpr engine::Color TEXT{0.98f, 0.96f, 0.90f, 1.0f};
    static constexpr engine::Color COIN{0.98f, 0.80f, 0.20f, 1.0f};

    LayoutKit() = delete;

    static engine::RectTransform& Element(engine::World& world, const std::string& name,
                                          engine::GameObject& parent, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size);
    static engine::RectTransform& Stretched(engine::World& world, const std::string& name,
                                            engine::GameObject& parent);
    static engine::Text& Label(engine::World& world, const std::string& name,
                               engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, float fontSize,
                               std::string text = {});
    /// A button with a label child named name + "Text".
    static engine::Button& LabelledButton(engine::World& world, const std::string& name,
                                          engine::GameObject& parent, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size,
                                          std::string text, engine::Text** label = nullptr);
};

}  // namespace vellmoor::ui
