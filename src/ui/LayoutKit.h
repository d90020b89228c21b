// The building blocks of the screens' layouts built in code: anchored elements, stretched
// panels, labels, icons and buttons in the game's look. Names become object names, so the
// harness can press "FinishScreen/window/closeBtn".
//
// Panels and buttons are the package's interface pictures drawn sliced, so they keep their
// rounded corners at any size; a button's corners scale with its height, so a low button looks
// like a smaller copy of a tall one. Text on a panel is ink (dark), text on a button is light.
// Without the pictures (no package) the same elements are flat colours.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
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
    /// The curtain's dark velvet, beside and around the scene.
    static constexpr engine::Color VELVET{0.24f, 0.06f, 0.08f, 1.0f};
    /// Text on a light panel.
    static constexpr engine::Color INK{0.27f, 0.16f, 0.09f, 1.0f};

    enum class ButtonColor { Orange, Green, Blue };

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
    /// A label in ink, for text on a panel.
    static engine::Text& InkLabel(engine::World& world, const std::string& name,
                                  engine::GameObject& parent, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, float fontSize,
                                  std::string text = {});
    /// Gives label the string-table text of key when it wakes (LocaHelper).
    static engine::Text& Localized(engine::Text& label, const char* key);
    /// A button with a label child named name + "Text".
    static engine::Button& LabelledButton(engine::World& world, const std::string& name,
                                          engine::GameObject& parent, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size,
                                          std::string text, engine::Text** label = nullptr,
                                          ButtonColor color = ButtonColor::Orange);
    /// A button whose label shows the string-table text of key.
    static engine::Button& LocalizedButton(engine::World& world, const std::string& name,
                                           engine::GameObject& parent, engine::Vec2 anchor,
                                           engine::Vec2 position, engine::Vec2 size, const char* key,
                                           ButtonColor color = ButtonColor::Orange);
    /// Gives object the panel picture ("panel", or "slot" for an inset cell) drawn sliced.
    static engine::Image& PanelImage(engine::GameObject& object, const std::string& picture = "panel");
    /// Gives object a button picture drawn sliced, its corners scaled to the button's height.
    static engine::Image& ButtonImage(engine::GameObject& object, engine::Vec2 size,
                                      ButtonColor color = ButtonColor::Orange);
    /// A picture of the package ("heart", "coin", "hint", "star", "timer", "bomb", ...) fitted
    /// into size without distortion.
    static engine::Image& Icon(engine::World& world, const std::string& name,
                               engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size,
                               const std::string& picture);
};

}  // namespace vellmoor::ui
