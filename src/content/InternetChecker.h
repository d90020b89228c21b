// The connectivity check: a single object of the main scene that probes the network with an
// HTTP HEAD request every 5 seconds and keeps the class-wide InternetAvailable flag, which the
// ads manager and the analytics read.
//
// While the device is offline the buttons registered with it are not interactable, the
// registered booster buttons are disabled, and a warning panel slides in at the top of the
// screen at most once per 20 seconds (ShowWarningPanel shows it at once, unless it is up).
// A registered button stays off while offline even when its screen enables it (as a screen
// does when it opens or after a purchase): the checker turns it off again before the next
// frame's input.
// A failed probe (no network, a time-out, an HTTP error status) counts as offline. The flag
// starts true, so nothing is disabled before the first probe says otherwise.
//
// The probe address is the build setting PROBE_URL, through the HTTP service
// (engine::IHttpClient); without that service every probe counts as offline.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
class HttpRequest;
}  // namespace engine

namespace vellmoor::content {

class IBoosterButton;

class InternetChecker final : public engine::Component {
public:
    static constexpr double PROBE_INTERVAL_SECONDS = 5.0;
    static constexpr double WARNING_PAUSE_SECONDS = 20.0;

    /// The single checker, or nullptr.
    static InternetChecker* instance();
    /// The result of the last probe (true until one failed).
    static bool InternetAvailable();
    /// Shows the warning with this text now, ignoring the 20-second pause.
    static void ShowWarningPanel(const std::string& warningText);

    /// Adds a button (once) that is interactable only while online.
    static void RegisterButton(engine::Button* btn);
    /// Removes it and makes it interactable again.
    static void UnregisterButton(engine::Button* btn);
    /// Adds a booster button (once), disabled at once while offline.
    static void RegisterBoosterButton(IBoosterButton* btn);
    /// Removes it, enabling it again while offline.
    static void UnregisterBoosterButton(IBoosterButton* btn);

    /// The warning panel and its text, set by the scene before the checker wakes.
    engine::RectTransform* checkConnectionPanel = nullptr;
    engine::Text* checkConnectionPanelText = nullptr;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The panel is on screen or sliding.
    bool PanelVisible() const;
    /// A probe has completed.
    bool ProbeAnswered() const { return !mFirstCheck; }

private:
    engine::Task probeLoop();
    void applyFlag();
    void showAndHidePanel(const std::string& text, bool ignoreLastTime);

    std::string echoServer;  // the build setting PROBE_URL
    std::vector<engine::Button*> btns;
    std::vector<IBoosterButton*> boosterbtns;
    bool internetAvailable = true;
    engine::Vec2 defpos;
    engine::Vec2 hidePos;
    bool mFirstCheck = true;
    engine::DateTime mLastPanelShowTime;
    /// The panel's running animation.
    engine::Sequence seq;
};

}  // namespace vellmoor::content
