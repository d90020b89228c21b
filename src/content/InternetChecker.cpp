/*
 * Probes the network in an endless task and passes the outcome on to registered buttons and a
 * warning panel. Start launches probeLoop, which stores each result both in the checker and in the
 * World's shared state, where the static methods read it. A change of result goes through
 * applyFlag to both lists, while LateUpdate repeats the switching off for plain buttons in every
 * offline frame. The static methods find the checker through the instance that Awake records and
 * OnDestroy clears.
 */
#include "src/content/InternetChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/BuildSetting.h"
#include "src/content/IBoosterButton.h"
#include "src/content/LocalizationManager.h"

#include <algorithm>

namespace vellmoor::content {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float HOLD_SECONDS = 4.0f;

struct InternetCheckerState {
    InternetChecker* instance = nullptr;
    bool InternetAvailable = true;
};

InternetCheckerState* state() {
    // With no current World the callers get nullptr, which InternetAvailable reads as online and
    // the other static methods as nothing to do.
    auto* world = engine::World::CurrentOrNull();
    return world == nullptr ? nullptr : &world->Static<InternetCheckerState>();
}

}  // namespace

InternetChecker* InternetChecker::instance() {
    auto* s = state();
    return s == nullptr ? nullptr : s->instance;
}

bool InternetChecker::InternetAvailable() {
    auto* s = state();
    return s == nullptr || s->InternetAvailable;
}

void InternetChecker::ShowWarningPanel(const std::string& warningText) {
    if (InternetChecker* checker = instance()) checker->showAndHidePanel(warningText, true);
}

// The list holds bare pointers that LateUpdate and applyFlag use without a check, so a button must
// be unregistered before it is destroyed.
void InternetChecker::RegisterButton(engine::Button* btn) {
    InternetChecker* checker = instance();
    if (checker == nullptr || btn == nullptr) return;
    if (std::find(checker->btns.begin(), checker->btns.end(), btn) == checker->btns.end()) checker->btns.push_back(btn);
    btn->SetInteractable(InternetAvailable());
}

void InternetChecker::UnregisterButton(engine::Button* btn) {
    InternetChecker* checker = instance();
    if (checker == nullptr || btn == nullptr) return;
    std::erase(checker->btns, btn);
    btn->SetInteractable(true);
}

void InternetChecker::RegisterBoosterButton(IBoosterButton* btn) {
    InternetChecker* checker = instance();
    if (checker == nullptr || btn == nullptr) return;
    auto& list = checker->boosterbtns;
    if (std::find(list.begin(), list.end(), btn) == list.end()) list.push_back(btn);
    if (!InternetAvailable()) btn->DisableBtn();
}

void InternetChecker::UnregisterBoosterButton(IBoosterButton* btn) {
    InternetChecker* checker = instance();
    if (checker == nullptr || btn == nullptr) return;
    std::erase(checker->boosterbtns, btn);
    // While online the checker has already left the booster enabled, so only an offline one needs
    // switching back on.
    if (!InternetAvailable()) btn->EnableBtn();
}

void InternetChecker::Awake() {
    state()->instance = this;
    echoServer = BuildSetting(engine::Settings::PROBE_URL);
    // Thirty seconds back is more than the 20 second pause, so the first warning is not held back.
    mLastPanelShowTime = GetWorld().Clock().UtcNow().AddSeconds(-30.0);
    if (checkConnectionPanel != nullptr) {
        defpos = checkConnectionPanel->AnchoredPosition();
        // The resting place comes from the scene's layout and must be read before the panel is
        // moved; a panel 100 high hides 200 away from it.
        hidePos = defpos + engine::Vec2(0.0f, 2.0f * checkConnectionPanel->Size().Y);
        checkConnectionPanel->SetAnchoredPosition(hidePos);
        checkConnectionPanel->Owner().SetActive(false);
    }
}

void InternetChecker::Start() { StartTask(probeLoop(), "probe"); }

void InternetChecker::LateUpdate() {
    if (internetAvailable) return;
    for (engine::Button* btn : btns) btn->SetInteractable(false);
}

void InternetChecker::OnDestroy() {
    seq.Kill();
    auto* s = state();
    // A checker that woke later may have taken the place, and its pointer must survive the end of
    // this one.
    if (s->instance == this) s->instance = nullptr;
}

bool InternetChecker::PanelVisible() const {
    return checkConnectionPanel != nullptr && checkConnectionPanel->Owner().ActiveSelf();
}

engine::Task InternetChecker::probeLoop() {
    while (true) {
        // Stays false when there is no HTTP service, which makes that case count as offline.
        bool available = false;
        auto& world = GetWorld();
        if (world.HasService<engine::IHttpClient>()) {
            const std::shared_ptr<engine::HttpRequest> request = world.Service<engine::IHttpClient>().Head(echoServer);
            // The frame's local keeps the request alive; the predicate only looks at it.
            const engine::HttpRequest* pending = request.get();
            co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};
            const engine::HttpResult result = request->Result();
            available = !result.NetworkError && !result.HttpError;
        }
        mFirstCheck = false;
        // Compared before the old value is overwritten; the boosters are then told only of real
        // changes, not of every probe.
        const bool changed = available != internetAvailable;
        internetAvailable = available;
        state()->InternetAvailable = available;
        if (changed) applyFlag();
        co_await engine::WaitSeconds{PROBE_INTERVAL_SECONDS};
        // The warning follows the wait, so it comes about 5 seconds after the failed probe and
        // just before the next one.
        if (!internetAvailable) showAndHidePanel(LocalizationManager::GetLoca("key_no_internet_panel"), false);
    }
}

void InternetChecker::applyFlag() {
    for (engine::Button* btn : btns) btn->SetInteractable(internetAvailable);
    for (IBoosterButton* btn : boosterbtns) {
        if (internetAvailable) {
            btn->EnableBtn();
        } else {
            btn->DisableBtn();
        }
    }
}

void InternetChecker::showAndHidePanel(const std::string& text, bool ignoreLastTime) {
    // A panel that is up is never restarted or given a new text, even when the pause is ignored.
    if (checkConnectionPanel == nullptr || PanelVisible()) return;
    if (checkConnectionPanelText != nullptr) checkConnectionPanelText->SetText(text);
    seq.Kill();
    const engine::DateTime now = GetWorld().Clock().UtcNow();
    // With tries about every 5 seconds, those at 5, 10 and 15 seconds after a showing are refused
    // and the one at 20 passes.
    if (!ignoreLastTime && (now - mLastPanelShowTime).TotalSeconds() < WARNING_PAUSE_SECONDS) return;
    // Also set by ShowWarningPanel, so a warning asked for by a screen delays the next automatic
    // one.
    mLastPanelShowTime = now;
    checkConnectionPanel->Owner().SetActive(true);
    auto& tweens = GetWorld().Tweens();
    seq = tweens.CreateSequence();
    // Slide, hold and slide take 0.5 + 4 + 0.5 = 5 seconds. The closing callback deactivates the
    // panel; without it PanelVisible would stay true and block later warnings.
    seq.SetOwner(*this)
        .Append(tweens.AnchorPos(*checkConnectionPanel, defpos, SLIDE_SECONDS).SetEase(engine::Ease::Linear))
        .AppendInterval(HOLD_SECONDS)
        .Append(tweens.AnchorPos(*checkConnectionPanel, hidePos, SLIDE_SECONDS).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { checkConnectionPanel->Owner().SetActive(false); });
}

}  // namespace vellmoor::content
