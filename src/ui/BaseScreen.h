// Base of the popup screens: the show and hide animation (the window scales in over a dimmed
// background) and the class-wide stack of open popups.
//
// Showing a popup puts it on the stack; if another popup lies below it, that one animates out
// first and the new one animates in when it has gone. Hiding the top popup takes it off and
// shows the one below again, always at the default background alpha. Screens that are not
// popups ignore the stack. A screen without a fader and a window completes a show or hide in
// the same call. Every request kills the animation in progress, and a show waiting for the
// lower popup to leave is dropped by a later request on the same screen: the last request wins.
// Show and hide report through completions: a request overtaken by one of the same kind reports
// with it (a screen hidden twice reports both hides once it is hidden); one overtaken by the
// opposite kind is called off, as the work it stood for will not happen, and never reports.
// A destroyed screen leaves the stack, so nothing can re-show a dead screen; what it had not
// reported goes with it. Every change of the stack is announced, for the screens outside it that
// a popup must not leave showing around its edges (the start/pause screen).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/task/Completion.h"
#include "engine/tween/Sequence.h"
#include "src/ui/PendingReports.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace vellmoor::ui {

class BaseScreen : public engine::Component {
public:
    /// The default alpha of the dimmed background.
    static constexpr float mBackFadeValue = 0.68f;
    static constexpr float SHOW_FADE_SECS = 0.5f;
    static constexpr float SHOW_SCALE_SECS = 0.4f;
    static constexpr float HIDE_FADE_SECS = 0.4f;
    static constexpr float HIDE_SCALE_SECS = 0.3f;

    /// The open popups, bottom first (class-wide).
    static std::vector<BaseScreen*>& ActivePopups();
    /// Invoked after a popup joined or left the stack.
    static engine::Event<>& OnActivePopupsChangedEvent();

    /// Optional full-screen image behind the window; its alpha dims the game.
    engine::Image* backgroundFaderImg = nullptr;
    /// Optional rectangle of the window; its scale is animated.
    engine::RectTransform* windowRt = nullptr;
    /// Only popups take part in the stack.
    bool isPopup = false;
    /// Optional group over the window's content that fades in with the window, so the screen
    /// is opaque when its opening ends.
    engine::CanvasGroup* contentGroup = nullptr;

    /// Closes the screen from outside its own buttons (as a debug tool does), through the
    /// popup stack like any hide; reports once it is hidden.
    engine::Completion<> Close() { return hideScreen(); }

    void OnDestroy() override;

protected:
    /// Opens the screen; reports when the show animation ends.
    engine::Completion<> showScreen(float customFadeValue = mBackFadeValue);
    /// Closes the screen; reports once it is hidden.
    engine::Completion<> hideScreen();

private:
    void runShow(float fade);
    void finishHide();

    engine::Sequence mShowSeq;
    // Bumped by every show or hide request, so a show deferred behind the lower popup's hide
    // knows whether a later request overtook it.
    unsigned mRequest = 0;
    PendingReports mShows;
    PendingReports mHides;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace vellmoor::ui
