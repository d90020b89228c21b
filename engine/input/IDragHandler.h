// Implemented by a component that follows a pointer that went down on its object while it
// moves (each frame in which the finger moved), wherever the finger is.
#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
