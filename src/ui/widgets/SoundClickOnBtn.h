// Plays the click sound when a pointer goes down on its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/IPointerDownHandler.h"

namespace vellmoor::ui {

class SoundClickOnBtn final : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& event) override;
};

}  // namespace vellmoor::ui
