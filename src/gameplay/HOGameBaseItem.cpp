/*
 * Keeps a shared sprite material for a scene object and hands it to the object's renderer, if it
 * has one.
 */
#include "src/gameplay/HOGameBaseItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace vellmoor::gameplay {

void HOGameBaseItem::SetMaterials(std::shared_ptr<engine::Material> material) {
    defSpriteMat = std::move(material);
    if (auto* renderer = Owner().GetComponent<engine::SpriteRenderer>()) renderer->SetSharedMaterial(defSpriteMat);
}

}  // namespace vellmoor::gameplay
