#include "src/tutorial/TutorialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/tutorial/TutorArrow.h"
#include "src/tutorial/TutorContinueBtn.h"
#include "src/tutorial/TutorFocusControl.h"
#include "src/tutorial/TutorHand.h"
#include "src/tutorial/TutorInfoText.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/tutorial/TutorialGameUI.h"
#include "src/ui/LayoutKit.h"
#include "src/ui/UiPictures.h"

#include <string>

namespace vellmoor::tutorial {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 CENTRE{0.5f, 0.5f};
const Color SHADE = Color::FromHex(0x000000, 0.7f);
const Color ARROW = Color::FromHex(0xFFC83C);
const Color RING = Color::FromHex(0xFFFFFF, 0.9f);
const Color SKIN = Color::FromHex(0xF2C9A0);
const Color GO = Color::FromHex(0x3CB450);

engine::RectTransform& element(engine::World& world, const std::string& name, GameObject& parent, Vec2 pivot,
                               Vec2 size) {
    auto& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(CENTRE, CENTRE);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    return rect;
}

engine::RectTransform& stretched(engine::World& world, const std::string& name, GameObject& parent) {
    auto& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Stretch();
    return rect;
}

engine::Image& image(engine::RectTransform& rect, Color color, bool raycast = false) {
    auto& img = rect.Owner().AddComponent<engine::Image>();
    img.SetColor(color);
    img.SetRaycastTarget(raycast);
    return img;
}

}  // namespace

ShiftAddons TutorialLayout::DefaultShifts() {
    ShiftAddons s;
    // Arrows stand just outside their hole (a radius of 4 is 205 units on the reference canvas,
    // 3.5 is 180), texts above them on the dark part of the screen.
    s.ShiftAddonArrowForHint = {0.0f, 230.0f};
    s.ShiftAddonInfoForHint = {-420.0f, 330.0f};
    s.ShiftAddonArrowForSilhouette = {0.0f, 190.0f};
    s.ShiftAddonInfoForSilhouette = {0.0f, 660.0f};
    s.ShiftAddonArrowForBomb = {0.0f, 210.0f};
    s.ShiftAddonInfoForBomb = {180.0f, 420.0f};
    s.RotationArrowForHint = {0.0f, 0.0f, 180.0f};
    return s;
}

ShiftAddons TutorialLayout::SidePanelShifts() {
    ShiftAddons s;
    // The arrows stand left of their hole and point right at it (the picture points down; the
    // hint's arrow is mirrored upright first); the texts lie over the scene, clear of the arrow.
    s.ShiftAddonArrowForHint = {-230.0f, 0.0f};
    s.ShiftAddonInfoForHint = {-640.0f, 280.0f};
    s.RotationArrowForHint = {0.0f, 0.0f, -90.0f};
    s.ShiftAddonArrowForSilhouette = {-200.0f, 0.0f};
    s.ShiftAddonInfoForSilhouette = {-740.0f, 0.0f};
    s.RotationArrowForSilhouette = {0.0f, 0.0f, 90.0f};
    s.ShiftAddonArrowForBomb = {-200.0f, 0.0f};
    s.ShiftAddonInfoForBomb = {-740.0f, 0.0f};
    s.RotationArrowForBomb = {0.0f, 0.0f, 90.0f};
    return s;
}

TutorialGameUI& TutorialLayout::BuildGameUI(engine::World& world, GameObject& canvas,
                                            gameplay::BoosterHintBtn* hintBtn,
                                            gameplay::ItemsContainer* panel,
                                            const ShiftAddons& shifts,
                                            const ShiftAddons& sidePanelShifts) {
    auto& layer = stretched(world, "TutorialGameUI", canvas);
    TutorialGameUI::Parts parts;
    parts.FaderImg = &image(stretched(world, "FaderImg", layer.Owner()), SHADE, true);

    // The overlay catches every tap that misses the elements above it.
    auto& overlay = image(stretched(world, "focusControl", layer.Owner()), SHADE, true);
    parts.FocusControl = &overlay.Owner().AddComponent<TutorFocusControl>(&overlay);

    // The arrow's picture points down at its tip, the arrow's origin, from 60 units above: a
    // shaft over a head made of a square turned on its corner.
    auto& arrow = element(world, "arrow", layer.Owner(), CENTRE, {120.0f, 160.0f});
    auto& picture = element(world, "arrowImg", arrow.Owner(), {0.5f, 0.0f}, {70.0f, 130.0f});
    auto& shaft = element(world, "shaft", picture.Owner(), {0.5f, 0.0f}, {34.0f, 90.0f});
    shaft.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    shaft.SetAnchoredPosition({0.0f, 40.0f});
    image(shaft, ARROW);
    auto& head = element(world, "head", picture.Owner(), CENTRE, {64.0f, 64.0f});
    head.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    head.SetAnchoredPosition({0.0f, 45.0f});
    head.GetTransform().SetLocalRotation(45.0f);
    image(head, ARROW);
    parts.Arrow = &arrow.Owner().AddComponent<TutorArrow>(&picture);

    auto& info = element(world, "infoText", layer.Owner(), CENTRE, {760.0f, 160.0f});
    auto& label = info.Owner().AddComponent<engine::Text>();
    label.SetFontSize(44.0f);
    label.SetColor(Color::White());
    label.SetBold(true);
    parts.InfoText = &info.Owner().AddComponent<TutorInfoText>(&label);

    auto& cont = element(world, "continueBtn", layer.Owner(), CENTRE, {320.0f, 110.0f});
    // Low on the right, clear of the search list and of the texts and arrows of the tutorials.
    cont.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    cont.SetAnchoredPosition({480.0f, 330.0f});
    auto& contImage = ui::LayoutKit::ButtonImage(cont.Owner(), cont.SizeDelta(), ui::LayoutKit::ButtonColor::Green);
    // Without the package's picture the button stays green all the same.
    if (!contImage.GetSprite()) contImage.SetColor(GO);
    auto& button = cont.Owner().AddComponent<engine::Button>();
    auto& caption = element(world, "continueText", cont.Owner(), CENTRE, {300.0f, 90.0f});
    auto& captionText = caption.Owner().AddComponent<engine::Text>();
    captionText.SetFontSize(48.0f);
    captionText.SetText(">>");
    parts.ContinueBtn = &cont.Owner().AddComponent<TutorContinueBtn>(&button);

    parts.BoosterBtnHint = hintBtn;
    parts.ItemsContainerPanel = panel;
    parts.Shifts = shifts;
    parts.SidePanelShifts = sidePanelShifts;
    return layer.Owner().AddComponent<TutorialGameUI>(parts);
}

TutorHand& TutorialLayout::BuildHand(engine::World& world, GameObject& canvas) {
    auto& root = element(world, "tutorHand", canvas, CENTRE, {0.0f, 0.0f});
    // The finger's tip, not the hand, sits on the item: the hand hangs a finger's length below.
    auto& hand = element(world, "handRT", root.Owner(), {0.3f, 1.0f}, {110.0f, 130.0f});
    hand.SetAnchoredPosition({0.0f, -80.0f});
    auto& palm = image(hand, SKIN);
    auto& finger = element(world, "fingerRT", hand.Owner(), {0.5f, 0.0f}, {36.0f, 90.0f});
    finger.SetAnchors({0.3f, 1.0f}, {0.3f, 1.0f});
    finger.SetAnchoredPosition({0.0f, -10.0f});
    auto& fingerImage = image(finger, SKIN);
    // The painted hand from the package; without it (tests without a package) plain skin-coloured
    // shapes with a round fingertip stand in.
    const auto palmPicture = ui::UiPictures::Get("hand_palm");
    const auto fingerPicture = ui::UiPictures::Get("hand_finger");
    if (palmPicture != nullptr && fingerPicture != nullptr) {
        palm.SetSprite(palmPicture);
        palm.SetColor(Color::White());
        fingerImage.SetSprite(fingerPicture);
        fingerImage.SetColor(Color::White());
    } else {
        auto& tip = element(world, "fingerTip", finger.Owner(), CENTRE, {36.0f, 36.0f});
        tip.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        image(tip, SKIN).SetSprite(tutorplacement::RoundSprite("tutor_disc", 0.0f));
    }
    auto& circle = element(world, "circleRT", root.Owner(), CENTRE, {90.0f, 90.0f});
    auto& ring = image(circle, RING);
    ring.SetSprite(tutorplacement::RoundSprite("tutor_ring", 9.0f));
    TutorHand::Parts parts;
    parts.HandRT = &hand;
    parts.CircleRT = &circle;
    parts.CircleImg = &ring;
    parts.FingerRT = &finger;
    return root.Owner().AddComponent<TutorHand>(parts);
}

}  // namespace vellmoor::tutorial
