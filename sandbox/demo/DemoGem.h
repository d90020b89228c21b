// One thing to find in the demo scene: a tap on it (a press and release over its hit shape)
// marks it found, which turns it into a grey silhouette and tells whoever listens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/IPointerClickHandler.h"

#include <string>

namespace sandbox::demo {

class DemoGem final : public engine::Component, public engine::IPointerClickHandler {
public:
    /// Fired once, when the gem is found (with its object's name).
    engine::Event<const std::string&> OnFoundEvent;

    bool Found() const { return mFound; }
    /// Marks the gem found without a tap (restored progress); fires nothing.
    void Restore();
    void OnPointerClick(const engine::PointerEventData& event) override;

private:
    void showFound();

    bool mFound = false;
};

}  // namespace sandbox::demo
