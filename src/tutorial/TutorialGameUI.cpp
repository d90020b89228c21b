/*
 * Runs each tutorial as a coroutine task. A Start method checks that its parts exist, claims the
 * stored flag, raises mRunning and starts a sequence, which holds the game, awaits the spotlight,
 * shows the pointers, awaits the player and awaits release. The waits poll plain flags: tween
 * callbacks set mFocusDone, and button handlers set mHintTapped and mContinueTapped. Each flag is
 * cleared before its wait begins. As the sequences share these flags and one set of parts,
 * mRunning lets only one run at a time, and release lowers it.
 */
#include "src/tutorial/TutorialGameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/DeviceTools.h"
#include "src/content/LocalizationManager.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/state/GlobalGameData.h"
#include "src/gameplay/ILevelController_Tutorial.h"
#include "src/tutorial/TutorArrow.h"
#include "src/tutorial/TutorContinueBtn.h"
#include "src/tutorial/TutorFocusControl.h"
#include "src/tutorial/TutorInfoText.h"
#include "src/tutorial/TutorPlacement.h"

#include <utility>

namespace vellmoor::tutorial {

namespace {

using Analytics = analytics::GameEventsAnalyticsManager;

engine::IPrefs& prefs() { return engine::World::Current().Service<engine::IPrefs>(); }

// Scales given to the arrow, whose picture points down. MIRROR_Y turns it upright, so the hint's
// default rotation of 180 degrees brings it back to pointing down at a button below it. MIRROR_X
// swaps left and right only.
constexpr engine::Vec3 MIRROR_Y{1.0f, -1.0f, 1.0f};
constexpr engine::Vec3 MIRROR_X{-1.0f, 1.0f, 1.0f};

}  // namespace

void TutorialGameUI::Start() {
    if (mParts.BoosterBtnHint != nullptr) {
        // Removing the handler before adding it keeps a single subscription if Start runs again.
        mParts.BoosterBtnHint->OnClick.Remove(this, &TutorialGameUI::onHintTapped);
        mParts.BoosterBtnHint->OnClick.Add(this, &TutorialGameUI::onHintTapped);
    }
    if (mParts.ContinueBtn != nullptr && mParts.ContinueBtn->Btn() != nullptr) {
        auto& click = mParts.ContinueBtn->Btn()->OnClickEvent;
        click.Remove(this, &TutorialGameUI::onContinueTapped);
        click.Add(this, &TutorialGameUI::onContinueTapped);
    }
    hideAll();
}

void TutorialGameUI::OnDestroy() {
    // The hint button belongs to the HUD and can outlive this layer, so its event must not keep a
    // handler bound to a destroyed object.
    if (mParts.BoosterBtnHint != nullptr) mParts.BoosterBtnHint->OnClick.RemoveAll(this);
    if (mParts.ContinueBtn != nullptr && mParts.ContinueBtn->Btn() != nullptr) {
        mParts.ContinueBtn->Btn()->OnClickEvent.RemoveAll(this);
    }
}

void TutorialGameUI::hideAll() {
    if (mParts.FaderImg != nullptr) mParts.FaderImg->Owner().SetActive(false);
    if (mParts.Arrow != nullptr) mParts.Arrow->Owner().SetActive(false);
    if (mParts.InfoText != nullptr) mParts.InfoText->Owner().SetActive(false);
    if (mParts.ContinueBtn != nullptr) mParts.ContinueBtn->Owner().SetActive(false);
    if (mParts.FocusControl != nullptr) mParts.FocusControl->Owner().SetActive(false);
}

// Any stored value but 1, a missing key included (read as -1), counts as not shown yet. Saving at
// once puts the flag in the store before the sequence's first step. A true result uses up the
// tutorial, so call this only when the sequence will really start.
bool TutorialGameUI::claimFlag(std::string_view key) {
    auto& store = prefs();
    if (store.GetInt(key, -1) == 1) return false;
    store.SetInt(key, 1);
    store.Save();
    return true;
}

void TutorialGameUI::StartTutorHint(std::string hintItemName) {
    if (mRunning) return;
    if (mParts.BoosterBtnHint == nullptr || mParts.FocusControl == nullptr) {
        engine::Log::Warning("[TutorialGameUI] No hint button to point at: hint tutorial skipped");
        return;
    }
    // Claimed after the checks above: a call refused because another tutorial runs or a part is
    // missing leaves the flag unset, and the tutorial can still be shown later.
    if (!claimFlag(SAVEDATA_TUTOR_HINT_SHOWED)) return;
    mRunning = true;
    StartTask(hintSequence(std::move(hintItemName)), "tutor");
}

void TutorialGameUI::StartTutorSilhouette() {
    if (mRunning) return;
    if (mParts.ItemsContainerPanel == nullptr || mParts.FocusControl == nullptr) {
        engine::Log::Warning("[TutorialGameUI] No search list to point at: silhouette tutorial skipped");
        return;
    }
    if (!claimFlag(SAVEDATA_TUTOR_SILHOUETTE_SHOWED)) return;
    mRunning = true;
    StartTask(silhouetteSequence(), "tutor");
}

void TutorialGameUI::StartTutorBomb() {
    if (mRunning) return;
    // A missing panel and a panel without a bomb slot both give null here, so the one check below
    // covers the two cases.
    auto* cell = mParts.ItemsContainerPanel != nullptr ? mParts.ItemsContainerPanel->TutorActionGetBombCell() : nullptr;
    if (cell == nullptr || mParts.FocusControl == nullptr) {
        engine::Log::Warning("[TutorialGameUI] No bomb slot to point at: bomb tutorial skipped");
        return;
    }
    if (!claimFlag(SAVEDATA_TUTOR_BOMB_SHOWED)) return;
    mRunning = true;
    StartTask(bombSequence(cell), "tutor");
}

engine::Vec2 TutorialGameUI::ScreenToCanvas(engine::Vec2 screen) const {
    const auto* rect = Owner().GetComponent<engine::RectTransform>();
    const auto* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    return canvas != nullptr ? canvas->ScreenToCanvasPoint(screen) : screen;
}

// Divides by half the canvas size, so the centre is 0 and the edges are ±1. On a 1920 × 1080
// canvas the point (480, -270) becomes (0.5, -0.5). An empty canvas would mean dividing by zero
// and gives the default point instead.
engine::Vec2 TutorialGameUI::CanvasToFocus(engine::Vec2 canvasPoint) const {
    const auto* rect = Owner().GetComponent<engine::RectTransform>();
    const auto* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    const auto size = canvas != nullptr ? canvas->Size() : engine::Vec2{};
    if (size.X <= 0.0f || size.Y <= 0.0f) return {};
    return {canvasPoint.X * 2.0f / size.X, canvasPoint.Y * 2.0f / size.Y};
}

const ShiftAddons& TutorialGameUI::shifts() const {
    return content::DeviceTools::IsUltraWideScreen() ? mParts.SidePanelShifts : mParts.Shifts;
}

engine::Vec2 TutorialGameUI::canvasPointOf(const engine::GameObject& element) const {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return {};
    return ScreenToCanvas(tutorplacement::PivotOnScreen(*rect));
}

void TutorialGameUI::hold() {
    state::GlobalGameData::SetPause(true);
    gameplay::HOGameSceneManager::SetCanInput(false);
}

engine::Task TutorialGameUI::showFocus(engine::Vec2 canvasPoint, float radius) {
    // FocusControl needs no null check here or in release, since no Start method begins a sequence
    // without it.
    auto& focus = *mParts.FocusControl;
    const auto* rect = Owner().GetComponent<engine::RectTransform>();
    const auto* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    const auto size = canvas != nullptr ? canvas->Size() : engine::Vec2{1.0f, 1.0f};
    // The aspect is height over width, 0.5625 on a 1920 × 1080 canvas; a zero width is skipped to
    // avoid the division.
    if (size.X > 0.0f) focus.SetAspect(size.Y / size.X);
    focus.Owner().SetActive(true);
    // An earlier release leaves the radius at 30, so each spotlight is put back to 20 before it
    // closes in on its target.
    focus.SetRadius(START_RADIUS);
    // Cleared before the tween starts; clearing it afterwards could wipe out a completion already
    // reported and leave the wait below hanging.
    mFocusDone = false;
    focus.TweenFocus(CanvasToFocus(canvasPoint), radius, [this] { mFocusDone = true; });
    co_await engine::WaitUntil{[this] { return mFocusDone; }};
}

void TutorialGameUI::showPointers(engine::Vec2 canvasPoint, engine::Vec2 arrowShift, engine::Vec3 arrowScale,
                                          engine::Vec3 arrowRotation, std::string_view textKey,
                                          engine::Vec2 textShift) {
    if (mParts.Arrow != nullptr) mParts.Arrow->ShowArrow(canvasPoint, arrowShift, arrowScale, arrowRotation);
    if (mParts.InfoText != nullptr) {
        mParts.InfoText->Show(content::LocalizationManager::GetLoca(textKey), canvasPoint,
                              textShift);
    }
}

engine::Task TutorialGameUI::waitContinue() {
    co_await engine::WaitSeconds{CONTINUE_DELAY_SECONDS};
    // Cleared after the delay, so a tap from an earlier tutorial cannot end this wait. Without a
    // continue button the tutorial moves on by itself once the delay is over.
    mContinueTapped = false;
    if (mParts.ContinueBtn == nullptr) co_return;
    mParts.ContinueBtn->Show();
    co_await engine::WaitUntil{[this] { return mContinueTapped; }};
}

// The arrow, text and button start hiding together and are not awaited; only the spotlight's
// opening is. The pause and the input lock end after the overlay is deactivated, so play resumes
// on an uncovered screen.
engine::Task TutorialGameUI::release(bool withContinueBtn) {
    if (mParts.Arrow != nullptr) mParts.Arrow->HideArrow();
    if (mParts.InfoText != nullptr) mParts.InfoText->Hide();
    if (withContinueBtn && mParts.ContinueBtn != nullptr) mParts.ContinueBtn->Hide();
    auto& focus = *mParts.FocusControl;
    mFocusDone = false;
    focus.TweenRadius(RELEASE_RADIUS, [this] { mFocusDone = true; });
    co_await engine::WaitUntil{[this] { return mFocusDone; }};
    focus.Owner().SetActive(false);
    state::GlobalGameData::SetPause(false);
    gameplay::HOGameSceneManager::SetCanInput(true);
    mRunning = false;
}

engine::Task TutorialGameUI::hintSequence(std::string hintItemName) {
    auto& button = mParts.BoosterBtnHint->Owner();
    // Parent and index are read before SetParent changes them; both are needed to put the button
    // back in its old place among its siblings.
    mHintBtnParent = button.Parent();
    mHintBtnSiblingIndex = button.SiblingIndex();
    button.SetParent(&Owner(), true);
    if (mLevelController != nullptr) mLevelController->TutorialSetTutorHintItemName(hintItemName);
    state::GlobalGameData::IncreaseBoosterHint();
    // The free hint is stored as it is given, like every hint earned: the tutorial's flag is
    // already stored, so a hint lost to a kill now would never be given again.
    state::GlobalGameData::SaveImportant();

    hold();
    const auto point = canvasPointOf(button);
    co_await showFocus(point, HINT_RADIUS);
    const auto& s = shifts();
    showPointers(point, s.ShiftAddonArrowForHint, MIRROR_Y, s.RotationArrowForHint, "key_tutor_hint",
                 s.ShiftAddonInfoForHint);

    mHintTapped = false;
    co_await engine::WaitUntil{[this] { return mHintTapped; }};
    Analytics::SendEvent__tutorial_complete_step(Analytics::TutorialStepTypes::tap_to_get_help, state::GlobalGameData::Level());
    // The tap has spent the free hint: the count is stored with the flag, so a kill now gives
    // back nothing.
    prefs().SetInt(SAVEDATA_TUTOR_HINT_ACTIVATED, 1);
    state::GlobalGameData::SaveImportant();

    co_await release(false);
    // The parent goes first, because a sibling index counts within the current parent.
    button.SetParent(mHintBtnParent, true);
    button.SetSiblingIndex(mHintBtnSiblingIndex);
}

engine::Task TutorialGameUI::silhouetteSequence() {
    hold();
    const auto point = canvasPointOf(mParts.ItemsContainerPanel->Owner());
    // Shifts holds a spotlight offset for every aspect class, the ultra-wide ones included.
    const auto offset = mParts.Shifts.FocusForSilhouette(content::DeviceTools::GetCurRatio());
    const auto& screen = engine::Screen::Current();
    // On a 1920 × 1080 screen this is 1080 / 1920 × 14 = 7.875; a wider screen gets a smaller
    // radius.
    const float radius = static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()) *
                         SILHOUETTE_RADIUS_FACTOR;
    co_await showFocus(point + offset, radius);
    const auto& s = shifts();
    // The arrow and the text start from the panel's own point: the offset above moves the
    // spotlight alone.
    showPointers(point, s.ShiftAddonArrowForSilhouette, MIRROR_X, s.RotationArrowForSilhouette,
                 "key_tutor_silhouette", s.ShiftAddonInfoForSilhouette);
    co_await waitContinue();
    Analytics::SendEvent__tutorial_complete_step(Analytics::TutorialStepTypes::object_silhouette,
                                                 state::GlobalGameData::Level());
    co_await release(true);
}

engine::Task TutorialGameUI::bombSequence(engine::GameObject* bombCell) {
    hold();
    // The slot's position is read once, so the spotlight, the arrow and the text all refer to the
    // same point.
    const auto point = canvasPointOf(*bombCell);
    co_await showFocus(point, BOMB_RADIUS);
    const auto& s = shifts();
    showPointers(point, s.ShiftAddonArrowForBomb, MIRROR_X, s.RotationArrowForBomb, "key_tutor_bomb",
                 s.ShiftAddonInfoForBomb);
    co_await waitContinue();
    Analytics::SendEvent__tutorial_complete_step(Analytics::TutorialStepTypes::object_bomb, state::GlobalGameData::Level());
    co_await release(true);
}

}  // namespace vellmoor::tutorial
