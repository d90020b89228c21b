// The demo's game logic: counts the gems found (shown in the HUD label), opens the information
// popup from the HUD button with a springy scale tween and closes it again, and keeps the
// progress in the preferences store: saved when the application loses the focus, restored when
// the scene starts.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace sandbox::demo {

class DemoGem;

class DemoController final : public engine::Component {
public:
    static constexpr const char* PREF_FOUND = "demo_found";
    static constexpr const char* PREF_FOUND_NAMES = "demo_found_names";
    static constexpr float POPUP_OPEN_SECONDS = 0.35f;
    static constexpr float POPUP_CLOSE_SECONDS = 0.2f;

    DemoController(std::vector<DemoGem*> gems, engine::Text& label, engine::Button& infoButton, engine::GameObject& popup,
                   engine::Button& closeButton)
        : mGems(std::move(gems)), mLabel(label), mInfoButton(infoButton), mPopup(popup), mCloseButton(closeButton) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    int FoundCount() const;
    std::vector<std::string> FoundNames() const;
    /// The popup's scale as its tweens leave it (0 when closed).
    float PopupScale() const;

private:
    void onGemFound(const std::string& name);
    void openPopup();
    void closePopup();
    void showCount();
    void save();

    std::vector<DemoGem*> mGems;
    engine::Text& mLabel;
    engine::Button& mInfoButton;
    engine::GameObject& mPopup;
    engine::Button& mCloseButton;
};

}  // namespace sandbox::demo
