// Base of every object of a hidden-object scene: it only carries the sprite material the scene
// gives all its objects at set-up.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>

namespace vellmoor::gameplay {

class HOGameBaseItem : public engine::Component {
public:
    /// Stores the material and makes it the shared material of the object's sprite renderer.
    void SetMaterials(std::shared_ptr<engine::Material> material);

protected:
    std::shared_ptr<engine::Material> defSpriteMat;
};

}  // namespace vellmoor::gameplay
