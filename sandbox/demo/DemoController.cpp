/*
 * Runs the demo's progress and its popup. Awake hooks the gems and the two buttons to handlers,
 * and Start then marks the gems named in the preferences as found before writing the first count.
 * Gem events refresh the label, while losing the focus writes the progress out. The count is taken
 * from the gems' own flags each time, so no separate total can drift from them.
 */
#include "sandbox/demo/DemoController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sandbox/demo/DemoGem.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox::demo {

void DemoController::Awake() {
    for (DemoGem* gem : mGems) {
        // Removing before adding keeps a single subscription per gem, so one find is not reported
        // twice.
        gem->OnFoundEvent.Remove(this, &DemoController::onGemFound);
        gem->OnFoundEvent.Add(this, &DemoController::onGemFound);
    }
    mInfoButton.OnClickEvent.Add(this, &DemoController::openPopup);
    mCloseButton.OnClickEvent.Add(this, &DemoController::closePopup);
}

void DemoController::Start() {
    auto& world = GetWorld();
    if (world.HasService<engine::IPrefs>()) {
        const std::string names = world.Service<engine::IPrefs>().GetString(PREF_FOUND_NAMES);
        for (DemoGem* gem : mGems) {
            // Commas around both sides make only whole names match: "GemRuby,GemOnyx" becomes
            // ",GemRuby,GemOnyx,", which contains ",GemOnyx," but not ",Gem,".
            if (("," + names + ",").find("," + gem->Owner().Name() + ",") != std::string::npos) gem->Restore();
        }
    }
    // Restore fires no event, so the label has to be written here.
    showCount();
    engine::Log::Info("[DemoController] {} of {} gems found", FoundCount(), mGems.size());
}

void DemoController::OnDestroy() {
    for (DemoGem* gem : mGems) gem->OnFoundEvent.RemoveAll(this);
    mInfoButton.OnClickEvent.RemoveAll(this);
    mCloseButton.OnClickEvent.RemoveAll(this);
    // Popup tweens carry this component as owner, so they end with it.
    GetWorld().Tweens().KillTweens(*this);
}

void DemoController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) save();
}

int DemoController::FoundCount() const {
    return static_cast<int>(std::count_if(mGems.begin(), mGems.end(), [](const DemoGem* g) { return g->Found(); }));
}

std::vector<std::string> DemoController::FoundNames() const {
    std::vector<std::string> names;
    for (const DemoGem* gem : mGems) {
        if (gem->Found()) names.push_back(gem->Owner().Name());
    }
    return names;
}

// An inactive popup reports 0 whatever scale its transform still holds.
float DemoController::PopupScale() const { return mPopup.ActiveSelf() ? mPopup.GetTransform().LocalScale().X : 0.0f; }

void DemoController::onGemFound(const std::string& name) {
    showCount();
    engine::Log::Info("[DemoController] found {} ({}/{})", name, FoundCount(), mGems.size());
}

void DemoController::openPopup() {
    auto& tweens = GetWorld().Tweens();
    // A closing tween left running would hide the reopened popup when it completes.
    tweens.KillTweens(mPopup.GetTransform());
    mPopup.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    mPopup.SetActive(true);
    tweens.Scale(mPopup.GetTransform(), 1.0f, POPUP_OPEN_SECONDS).SetEase(engine::Ease::OutBack).SetOwner(*this);
    engine::Log::Info("[DemoController] popup opened");
}

void DemoController::closePopup() {
    auto& tweens = GetWorld().Tweens();
    tweens.KillTweens(mPopup.GetTransform());
    engine::GameObject* popup = &mPopup;
    tweens.Scale(mPopup.GetTransform(), 0.0f, POPUP_CLOSE_SECONDS)
        .SetEase(engine::Ease::InBack)
        .SetOwner(*this)
        .OnComplete([popup] { popup->SetActive(false); });
    engine::Log::Info("[DemoController] popup closing");
}

void DemoController::showCount() { mLabel.SetText(fmt::format("Found {}/{}", FoundCount(), mGems.size())); }

// Start restores from the names alone; the count comes from the same list, so the two agree.
void DemoController::save() {
    auto& world = GetWorld();
    if (!world.HasService<engine::IPrefs>()) return;
    auto& prefs = world.Service<engine::IPrefs>();
    const auto names = FoundNames();
    prefs.SetInt(PREF_FOUND, static_cast<int>(names.size()));
    prefs.SetString(PREF_FOUND_NAMES, fmt::format("{}", fmt::join(names, ",")));
    prefs.Save();
}

}  // namespace sandbox::demo
