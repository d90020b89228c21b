/*
 * Keeps a gem's found flag and its look in step, whether the change comes from a tap or from
 * restored progress.
 */
#include "sandbox/demo/DemoGem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace sandbox::demo {

void DemoGem::Restore() {
    mFound = true;
    showFound();
}

void DemoGem::OnPointerClick(const engine::PointerEventData&) {
    if (mFound) return;
    // Set before the event fires, so a listener counting found gems includes this one.
    mFound = true;
    showFound();
    OnFoundEvent.Invoke(Owner().Name());
}

void DemoGem::showFound() {
    auto* renderer = Owner().GetComponent<engine::SpriteRenderer>();
    auto silhouette = engine::Material::Find(engine::Material::SILHOUETTE);
    if (renderer == nullptr || !silhouette) return;
    // The clone keeps the grey off the shared silhouette material.
    auto grey = silhouette->Clone();
    grey->SetVector("_Color", engine::Vec4(engine::Color::FromHex(0x555555, 0.8f)));
    renderer->SetSharedMaterial(std::move(grey));
}

}  // namespace sandbox::demo
