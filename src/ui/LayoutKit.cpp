#include "src/ui/LayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vellmoor::ui {

engine::RectTransform& LayoutKit::Element(engine::World& world, const std::string& name,
                                          engine::GameObject& parent, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& LayoutKit::Stretched(engine::World& world, const std::string& name,
                                            engine::GameObject& parent) {
    auto& rect = world.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    rect.Stretch();
    return rect;
}

engine::Text& LayoutKit::Label(engine::World& world, const std::string& name,
                               engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, float fontSize,
                               std::string text) {
    auto& label =
        Element(world, name, parent, anchor, position, size).Owner().AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetColor(TEXT);
    label.SetBold(true);
    label.SetText(std::move(text));
    return label;
}

engine::Button& LayoutKit::LabelledButton(engine::World& world, const std::string& name,
                                          engine::GameObject& parent, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size,
                                          std::string text, engine::Text** label) {
    engine::GameObject& object = Element(world, name, parent, anchor, position, size).Owner();
    object.AddComponent<engine::Image>().SetColor(BUTTON);
    auto& button = object.AddComponent<engine::Button>();
    engine::Text& caption = Label(world, name + "Text", object, {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {size.X - 10.0f, size.Y - 10.0f}, size.Y * 0.4f, std::move(text));
    if (label != nullptr) *label = &caption;
    return button;
}

}  // namespace vellmoor::ui
