/*
 * Keeps each renderer listed in its world's registry from Awake to OnDestroy, and maps its
 * sprite's local rectangle into world space.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

void SpriteRenderer::Awake() { ComponentRegistry<SpriteRenderer>::Of(GetWorld()).Add(this); }

void SpriteRenderer::OnDestroy() { ComponentRegistry<SpriteRenderer>::Of(GetWorld()).Remove(this); }

const std::shared_ptr<Material>& SpriteRenderer::SharedMaterial() const {
    return mMaterial ? mMaterial : Material::Default();
}

void SpriteRenderer::WorldCorners(Vec2 (&out)[4]) const {
    // Without a sprite a default rectangle is mapped instead, so all four corners are still
    // written.
    Affine2::LocalToWorld(GetTransform()).MapCorners(mSprite ? mSprite->LocalBounds() : Rect{}, out);
}

Rect SpriteRenderer::WorldBounds() const {
    if (!mSprite) return {};
    return Affine2::LocalToWorld(GetTransform()).MapBounds(mSprite->LocalBounds());
}

}  // namespace engine
