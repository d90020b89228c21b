// The debug button: it switches its object off as soon as it is created.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class DebugBtn final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace vellmoor
