// Implemented by a component that wants the pointer-down of the pointers that hit its object
// (see PointerRouter for which object a pointer hits and which events follow).
#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace engine
