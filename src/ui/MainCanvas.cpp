#include "src/ui/MainCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace vellmoor::ui {

namespace {

struct MainCanvasState final {
    MainCanvas* Instance = nullptr;
};

MainCanvasState& state() { return engine::World::Current().Static<MainCanvasState>(); }

}  // namespace

MainCanvas* MainCanvas::Instance() { return state().Instance; }

void MainCanvas::Awake() {
    state().Instance = this;
    rectTr = Owner().GetComponent<engine::Canvas>();
    curScaler = Owner().GetComponent<engine::CanvasScaler>();
}

void MainCanvas::OnDestroy() {
    if (state().Instance == this) state().Instance = nullptr;
}

float MainCanvas::Width() const { return curScaler != nullptr ? curScaler->ReferenceResolution().X : 0.0f; }
float MainCanvas::Height() const { return curScaler != nullptr ? curScaler->ReferenceResolution().Y : 0.0f; }
float MainCanvas::RectWidth() const { return rectTr != nullptr ? rectTr->Size().X : 0.0f; }
float MainCanvas::RectHeight() const { return rectTr != nullptr ? rectTr->Size().Y : 0.0f; }

}  // namespace vellmoor::ui
