// A push button: OnClickEvent fires when a pointer that went down on it is released over it,
// while it is interactable (see Selectable). A press that slides off and is released elsewhere
// does not click.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClickEvent;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
