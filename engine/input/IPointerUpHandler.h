// Implemented by a component that wants the pointer-up that ends a press on its object,
// wherever the finger is released (see PointerRouter).
#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace engine
