// Implemented by a component that wants a click: a pointer released over the object that
// received its pointer-down (see PointerRouter for which object a pointer hits).
#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine
