// The root UI canvas of the game scene. It answers the layout questions of the scene shifter
// and the tutorials: the reference resolution of its scaler (Width, Height) and the current
// size of its rectangle (RectWidth, RectHeight), both in canvas units.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasScaler;
class Canvas;
}  // namespace engine

namespace vellmoor::ui {

class MainCanvas final : public engine::Component {
public:
    /// The live canvas, or nullptr.
    static MainCanvas* Instance();

    engine::Canvas* rectTr = nullptr;
    engine::CanvasScaler* curScaler = nullptr;

    float Width() const;
    float Height() const;
    float RectWidth() const;
    float RectHeight() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vellmoor::ui
