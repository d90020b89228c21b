// A start-up object that, as soon as it starts, loads the game scene "main" in one step,
// replacing the current scene (the pre-start screen loads the same scene progressively).
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class MainSceneLoader final : public engine::Component {
public:
    void Start() override;
};

}  // namespace vellmoor
