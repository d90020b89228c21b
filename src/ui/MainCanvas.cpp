/*
 * Publishes the scene's canvas as the live instance and answers size questions from two components
 * cached in Awake. The getters read those components on each call, so a resize shows up at once.
 */
#include "src/ui/MainCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/InstanceSlot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace vellmoor::ui {

MainCanvas* MainCanvas::Instance() { return InstanceSlot<MainCanvas>::Get(); }

void MainCanvas::Awake() {
    InstanceSlot<MainCanvas>::Set(this);
    rectTr = Owner().GetComponent<engine::Canvas>();
    curScaler = Owner().GetComponent<engine::CanvasScaler>();
}

void MainCanvas::OnDestroy() {
    InstanceSlot<MainCanvas>::ClearIf(this);
}

// This getter and the three below return 0 before Awake or when the component is absent, so
// callers must not divide by the result unchecked.
float MainCanvas::Width() const { return curScaler != nullptr ? curScaler->ReferenceResolution().X : 0.0f; }
float MainCanvas::Height() const { return curScaler != nullptr ? curScaler->ReferenceResolution().Y : 0.0f; }
float MainCanvas::RectWidth() const { return rectTr != nullptr ? rectTr->Size().X : 0.0f; }
float MainCanvas::RectHeight() const { return rectTr != nullptr ? rectTr->Size().Y : 0.0f; }

}  // namespace vellmoor::ui
