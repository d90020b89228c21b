// Builds the tutorial's UI from code: the tutorial layer (fader, spotlight overlay, arrow, text,
// continue button) as a full-canvas child of the main canvas, drawn over the HUD that was built
// before it, and the first level's tapping hand. Objects are named after the fields that hold
// them ("TutorialGameUI", "focusControl", "arrow", "infoText", "continueBtn", "tutorHand").
// Sizes and offsets are canvas units of the 1920 × 1080 reference canvas.
#pragma once

#include "src/tutorial/ShiftAddons.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace vellmoor::gameplay {
class BoosterHintBtn;
class ItemsContainer;
}  // namespace vellmoor::gameplay

namespace vellmoor::tutorial {

class TutorHand;
class TutorialGameUI;

class TutorialLayout final {
public:
    /// The offsets that go with the game screen's HUD: the hint button low on the right, the
    /// search list panel along the bottom.
    static ShiftAddons DefaultShifts();
    /// The offsets for an ultra-wide screen's HUD: the search list in a column on the side panel
    /// at the right, the hint button below it; the pointers come from the scene's side.
    static ShiftAddons SidePanelShifts();
    static TutorialGameUI& BuildGameUI(engine::World& world, engine::GameObject& canvas, gameplay::BoosterHintBtn* hintBtn,
                                       gameplay::ItemsContainer* panel, const ShiftAddons& shifts = DefaultShifts(),
                                       const ShiftAddons& sidePanelShifts = SidePanelShifts());
    /// The hand, hidden; build it before the tutorial layer so the overlay covers it.
    static TutorHand& BuildHand(engine::World& world, engine::GameObject& canvas);
};

}  // namespace vellmoor::tutorial
