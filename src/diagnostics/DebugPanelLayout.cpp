/*
 * Builds the level-jump strip under the options window and connects it to the screens it controls.
 * Build takes the window from the registered options screen, so that screen must exist first;
 * otherwise it logs an error and adds nothing.
 */
#include "src/diagnostics/DebugPanelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/diagnostics/DebugPanel.h"
#include "src/ui/InstanceSlot.h"
#include "src/ui/LayoutKit.h"
#include "src/ui/OptionsScreen.h"
#include "src/ui/UIManager.h"

namespace vellmoor::diagnostics {

void DebugPanelLayout::Build(engine::World& world) {
    using K = ui::LayoutKit;
    ui::OptionsScreen* options = ui::InstanceSlot<ui::OptionsScreen>::Get();
    if (options == nullptr || options->windowRt == nullptr) {
        engine::Log::Error("[DebugPanelLayout] no options window to put the debug panel on");
        return;
    }
    engine::GameObject& window = options->windowRt->Owner();
    // The strip is as wide as the window and 110 high, which makes the vertical offset below -110
    // / 2 - 20 = -75.
    const engine::Vec2 size{window.GetComponent<engine::RectTransform>()->SizeDelta().X, 110.0f};
    engine::GameObject& strip =
        K::Element(world, "DebugPanel", window, {0.5f, 0.0f}, {0.0f, -size.Y / 2.0f - 20.0f}, size).Owner();
    strip.AddComponent<engine::Image>().SetColor(K::PANEL_BACK);
    K::Label(world, "titleText", strip, {0.5f, 0.5f}, {-150.0f, 0.0f}, {360.0f, 70.0f}, 32.0f, "Debug: level restart");
    auto& panel = strip.AddComponent<DebugPanel>();
    // DebugPanel::Awake subscribes to the restart button only if restartBtn is already set, so
    // these fields must be filled before Awake runs.
    panel.OptionsScreen = options;
    panel.restartBtn = &K::LabelledButton(world, "restartBtn", strip, {0.5f, 0.5f}, {200.0f, 0.0f},
                                          {220.0f, 80.0f}, "Restart");
    panel.CloseStartScreenForRestart = [] { ui::UIManager::HideStartPauseScreenWithRestartBtn(); };
}

}  // namespace vellmoor::diagnostics
