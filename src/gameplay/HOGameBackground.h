// The backdrop of a scene. It reports the release of a press that began on it (the event keeps
// its historical name); whether that is a wrong tap is the scene's decision.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "src/gameplay/HOGameBaseItem.h"

namespace vellmoor::gameplay {

class HOGameBackground final : public HOGameBaseItem,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    engine::Event<> OnPointerDownEvent;

    void OnPointerDown(const engine::PointerEventData&) override {}
    void OnPointerUp(const engine::PointerEventData&) override { OnPointerDownEvent.Invoke(); }
};

}  // namespace vellmoor::gameplay
