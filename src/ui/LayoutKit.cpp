/*
 * Creates UI objects under a parent and dresses them with pictures, text and buttons. Element is
 * the base: labels, icons and buttons start from it and add their component to its object.
 * Pictures come from UiPictures by name, and each place that draws one has a flat colour to fall
 * back on. LocalizedButton builds on LabelledButton, which builds on Element, ButtonImage and
 * Label, so a change to one of those reaches every button made here.
 */
#include "src/ui/LayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/LocaHelper.h"
#include "src/ui/UiPictures.h"

#include <algorithm>

namespace vellmoor::ui {

namespace {

// Where each picture's corners end, in its own pixels.
constexpr float PANEL_BORDER = 50.0f;
constexpr float SLOT_BORDER = 26.0f;
constexpr float BUTTON_BORDER = 44.0f;
// Panels are painted for a large window; smaller ones draw the corners at this scale.
constexpr float PANEL_BORDER_SCALE = 0.7f;
constexpr engine::Color SHADOW{0.23f, 0.14f, 0.09f, 0.7f};

// Orange shares the final return, so a value outside the enum also gets a picture name.
const char* buttonPicture(LayoutKit::ButtonColor color) {
    switch (color) {
        case LayoutKit::ButtonColor::Green: return "button_green";
        case LayoutKit::ButtonColor::Blue: return "button_blue";
        case LayoutKit::ButtonColor::Orange: break;
    }
    return "button_orange";
}

// Adds the Image and cuts the picture with the same border on all four sides. The border is in
// picture pixels and scale sets how large the corners are drawn: a panel's 50 at 0.7 come out as
// 35. The fallback colour is used only when the picture is missing; a found picture keeps its own
// colours.
engine::Image& sliced(engine::GameObject& object, const std::string& picture, float border, float scale,
                      engine::Color fallback) {
    auto& image = object.AddComponent<engine::Image>();
    if (auto sprite = UiPictures::Get(picture)) {
        image.SetSprite(std::move(sprite));
        image.SetType(engine::Image::ImageType::Sliced);
        image.SetSliceBorder({border, border, border, border});
        image.SetBorderScale(scale);
    } else {
        image.SetColor(fallback);
    }
    return image;
}

}  // namespace

engine::RectTransform& LayoutKit::Element(engine::World& world, const std::string& name,
                                          engine::GameObject& parent, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's real size and position
    // runs from that point to its centre. A bar 130 high whose top should be 24 below the parent's
    // top edge needs y = -24 - 65 = -89.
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

// The shadow's drop grows with the font but is at least 2 units: size 20 would give 1.2 and gets
// 2, size 50 gets 3.
engine::Text& LayoutKit::Label(engine::World& world, const std::string& name,
                               engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, float fontSize,
                               std::string text) {
    auto& label =
        Element(world, name, parent, anchor, position, size).Owner().AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetColor(TEXT);
    label.SetBold(true);
    // Light text gets a dark drop shadow so it reads over a bright button or picture.
    label.SetShadow(SHADOW, {0.0f, -std::max(2.0f, fontSize * 0.06f)});
    label.SetText(std::move(text));
    return label;
}

engine::Text& LayoutKit::InkLabel(engine::World& world, const std::string& name,
                                  engine::GameObject& parent, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, float fontSize,
                                  std::string text) {
    engine::Text& label = Label(world, name, parent, anchor, position, size, fontSize, std::move(text));
    label.SetColor(INK);
    // Label has already set its dark shadow; a fully transparent one cancels it, since dark text
    // needs none.
    label.SetShadow(engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, {});
    return label;
}

engine::Text& LayoutKit::Localized(engine::Text& label, const char* key) {
    // The key is in place before the helper wakes, whether or not a scene is being built.
    engine::ConstructionBatch batch(label.GetWorld());
    label.Owner().AddComponent<content::LocaHelper>().needKey = key;
    return label;
}

engine::Image& LayoutKit::PanelImage(engine::GameObject& object, const std::string& picture) {
    // Only the name "slot" takes the smaller border. Any other picture passed here is cut at 50
    // pixels, so its corners must fit within that.
    return sliced(object, picture, picture == "slot" ? SLOT_BORDER : PANEL_BORDER, PANEL_BORDER_SCALE, PANEL_BACK);
}

engine::Image& LayoutKit::ButtonImage(engine::GameObject& object, engine::Vec2 size, ButtonColor color) {
    auto sprite = UiPictures::Get(buttonPicture(color));
    // The scale is button height over picture height: a button 100 high with a picture 200 high
    // gives 0.5, so the 44 pixel corners are drawn 22 units wide. A missing picture or one of zero
    // height gives 1, which also avoids dividing by zero.
    const float scale = sprite && sprite->Size().Y > 0.0f ? size.Y / sprite->Size().Y : 1.0f;
    return sliced(object, buttonPicture(color), BUTTON_BORDER, scale, BUTTON);
}

engine::Image& LayoutKit::Icon(engine::World& world, const std::string& name,
                               engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size,
                               const std::string& picture) {
    auto& image = Element(world, name, parent, anchor, position, size).Owner().AddComponent<engine::Image>();
    if (auto sprite = UiPictures::Get(picture)) {
        image.SetSprite(std::move(sprite));
        image.SetPreserveAspect(true);
    } else {
        // The same coin colour stands in for every missing icon, whatever its name.
        image.SetColor(COIN);
    }
    // An icon takes no taps, so one placed over a button leaves the click to the button.
    image.SetRaycastTarget(false);
    return image;
}

engine::Button& LayoutKit::LabelledButton(engine::World& world, const std::string& name,
                                          engine::GameObject& parent, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size,
                                          std::string text, engine::Text** label, ButtonColor color) {
    engine::GameObject& object = Element(world, name, parent, anchor, position, size).Owner();
    ButtonImage(object, size, color);
    auto& button = object.AddComponent<engine::Button>();
    // The caption is a centred child, inset 8 units at the sides and 5 at top and bottom, with a
    // font of 42% of the height: a 300 x 100 button gets a 284 x 90 caption at size 42.
    engine::Text& caption = Label(world, name + "Text", object, {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {size.X - 16.0f, size.Y - 10.0f}, size.Y * 0.42f, std::move(text));
    if (label != nullptr) *label = &caption;
    return button;
}

engine::Button& LayoutKit::LocalizedButton(engine::World& world, const std::string& name,
                                           engine::GameObject& parent, engine::Vec2 anchor,
                                           engine::Vec2 position, engine::Vec2 size, const char* key,
                                           ButtonColor color) {
    // LabelledButton fills this in whenever it is given an address, so it is set by the time it is
    // used below. The empty text stays until the helper supplies the string for key.
    engine::Text* caption = nullptr;
    engine::Button& button = LabelledButton(world, name, parent, anchor, position, size, {}, &caption, color);
    Localized(*caption, key);
    return button;
}

}  // namespace vellmoor::ui
