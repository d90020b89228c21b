// The tutorial layer over the game screen: it runs the hint, silhouette and bomb tutorials. Each
// runs once per installation: its flag in the store is set (and saved) before the sequence
// starts, so a tutorial cut short by the process ending is not shown again.
//
// A sequence holds the level (GlobalGameData Pause: timer and combo; CanInput off: taps, the
// camera and the bomb countdown), darkens the screen but for a spotlight on the element it
// explains, points at it with the arrow and a text, waits for the player, then releases: the
// spotlight opens up to the whole screen and the hold ends.
//
// Layout rules: the layer fills the main canvas with its pivot at the centre, and the arrow, the
// text and the continue button hang from it; positions handed to them are canvas points (canvas
// units from the centre). The overlay (the spotlight's image) is a raycast target, so while it
// shows only what lies above it in the layer can be tapped: the continue button, and the hint
// button, which the hint tutorial moves into the layer for as long as it runs.
//
// A bomb tutorial on a level that shows no bomb slot (not a bomb level) has nothing to point at:
// it logs a warning and neither holds the game nor stores its flag.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "src/tutorial/ITutorialGameUI.h"
#include "src/tutorial/ShiftAddons.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace vellmoor::gameplay {
class BoosterHintBtn;
class ILevelController_Tutorial;
class ItemsContainer;
}  // namespace vellmoor::gameplay

namespace vellmoor::tutorial {

class TutorArrow;
class TutorContinueBtn;
class TutorFocusControl;
class TutorInfoText;

class TutorialGameUI final : public engine::Component, public ITutorialGameUI {
public:
    static constexpr std::string_view SAVEDATA_TUTOR_HINT_SHOWED = "savedata_tutor_hint_showed";
    static constexpr std::string_view SAVEDATA_TUTOR_SILHOUETTE_SHOWED = "savedata_tutor_silhouette_showed";
    static constexpr std::string_view SAVEDATA_TUTOR_BOMB_SHOWED = "savedata_tutor_bomb_showed";
    static constexpr std::string_view SAVEDATA_TUTOR_HINT_ACTIVATED = "savedata_tutor_hint_activated";

    static constexpr float HINT_RADIUS = 4.0f;
    static constexpr float BOMB_RADIUS = 3.5f;
    /// The silhouette spotlight's radius is this times the screen's height ÷ width.
    static constexpr float SILHOUETTE_RADIUS_FACTOR = 14.0f;
    /// The radius a spotlight starts from, and the one it opens to on release.
    static constexpr float START_RADIUS = 20.0f;
    static constexpr float RELEASE_RADIUS = 30.0f;
    static constexpr double CONTINUE_DELAY_SECONDS = 3.0;

    /// The layer's parts; any may be null, and a sequence whose element is missing is skipped.
    struct Parts final {
        engine::Image* FaderImg = nullptr;
        TutorFocusControl* FocusControl = nullptr;
        TutorArrow* Arrow = nullptr;
        TutorInfoText* InfoText = nullptr;
        gameplay::BoosterHintBtn* BoosterBtnHint = nullptr;
        TutorContinueBtn* ContinueBtn = nullptr;
        gameplay::ItemsContainer* ItemsContainerPanel = nullptr;
        ShiftAddons Shifts;
        /// Its arrow and text offsets are used instead on an ultra-wide screen, where the HUD puts
        /// the search list and the hint button on a side panel at the right.
        ShiftAddons SidePanelShifts;
    };

    explicit TutorialGameUI(Parts parts) : mParts(parts) {}

    void SetupDI(gameplay::ILevelController_Tutorial* levelController) {
        mLevelController = levelController;
    }

    void Start() override;
    void OnDestroy() override;

    void StartTutorHint(std::string hintItemName) override;
    void StartTutorSilhouette() override;
    void StartTutorBomb() override;

    /// Whether a sequence holds the game now.
    bool Running() const { return mRunning; }
    const Parts& GetParts() const { return mParts; }
    /// A screen point as a canvas point (canvas units from the centre).
    engine::Vec2 ScreenToCanvas(engine::Vec2 screen) const;
    /// A canvas point in the spotlight's -1..1 units.
    engine::Vec2 CanvasToFocus(engine::Vec2 canvasPoint) const;

private:
    /// The offsets for the HUD's layout on this screen.
    const ShiftAddons& shifts() const;
    /// Stores the flag unless it is 1 already; false when the tutorial was shown before.
    static bool claimFlag(std::string_view key);
    engine::Task hintSequence(std::string hintItemName);
    engine::Task silhouetteSequence();
    engine::Task bombSequence(engine::GameObject* bombCell);
    engine::Task showFocus(engine::Vec2 canvasPoint, float radius);
    void showPointers(engine::Vec2 canvasPoint, engine::Vec2 arrowShift, engine::Vec3 arrowScale,
                              engine::Vec3 arrowRotation, std::string_view textKey, engine::Vec2 textShift);
    engine::Task waitContinue();
    engine::Task release(bool withContinueBtn);
    void hold();
    void onHintTapped() { mHintTapped = true; }
    void onContinueTapped() { mContinueTapped = true; }
    engine::Vec2 canvasPointOf(const engine::GameObject& element) const;
    void hideAll();

    Parts mParts;
    gameplay::ILevelController_Tutorial* mLevelController = nullptr;
    bool mRunning = false;
    bool mHintTapped = false;
    bool mContinueTapped = false;
    bool mFocusDone = false;
    engine::GameObject* mHintBtnParent = nullptr;
    int mHintBtnSiblingIndex = 0;
};

}  // namespace vellmoor::tutorial
