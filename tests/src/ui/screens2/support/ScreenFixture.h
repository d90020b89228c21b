// A World for single-screen tests: the screens test world without the game's layout, the
// shipped string tables, the game-events manager capturing what is dispatched, and builders of
// the pieces a screen is wired with. Build a screen inside Batch(), then leave the batch: the
// screen wakes with its fields set, and the caller hides it as the layout would.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/analytics/EventData.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/LocalizationManager.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

namespace vellmoor::test {

class ScreenFixture {
public:
    ScreenFixture() {
        content::LocalizationManager::Init();
        auto& manager = W.World()
                            .CreateObject("GameEventsAnalyticsManager")
                            .AddComponent<analytics::GameEventsAnalyticsManager>();
        manager.SetupDI({});
        manager.OnEventDispatchedEvent.Add(
            this, this, [this](const analytics::EventData& ev) { mEvents.push_back(ev); });
    }

    std::unique_ptr<engine::ConstructionBatch> Batch() {
        return std::make_unique<engine::ConstructionBatch>(W.World());
    }

    /// A screen root with a fader and a window; the screen component is added by the caller.
    engine::GameObject& Root(const std::string& name) {
        engine::GameObject& root = W.World().CreateObject(name);
        root.AddComponent<engine::RectTransform>();
        return root;
    }
    engine::Image& Fader(engine::GameObject& root) {
        engine::GameObject& o = W.World().CreateObject("backgroundFaderImg", &root);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Image>();
    }
    engine::RectTransform& Window(engine::GameObject& root) {
        return W.World().CreateObject("window", &root).AddComponent<engine::RectTransform>();
    }
    engine::Button& Button(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = W.World().CreateObject(name, &parent);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Button>();
    }
    engine::Text& Text(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = W.World().CreateObject(name, &parent);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Text>();
    }
    static void Press(engine::Button& button) { button.OnPointerClick({}); }

    /// Dispatched events as "name" or "name:value" of the parameter asked; clears the capture.
    std::vector<std::string> TakeEvents(const std::string& param = {}) {
        W.Step();  // the queue is handed over once per frame
        std::vector<std::string> out;
        for (const auto& ev : mEvents) {
            std::string text(analytics::ToString(ev.EventName));
            if (const analytics::EventValue* v =
                    param.empty() ? nullptr : ev.Parameters.Find(param)) {
                text += ':';
                std::visit(
                    [&text](const auto& value) {
                        using T = std::decay_t<decltype(value)>;
                        if constexpr (std::is_same_v<T, std::string>)
                            text += value;
                        else if constexpr (std::is_same_v<T, analytics::Decimal>)
                            text += std::to_string(value.Value);
                        else
                            text += std::to_string(value);
                    },
                    *v);
            }
            out.push_back(text);
        }
        mEvents.clear();
        return out;
    }

    ScreensTestWorld W{1920, 1080, false};

private:
    std::vector<analytics::EventData> mEvents;
};

}  // namespace vellmoor::test
