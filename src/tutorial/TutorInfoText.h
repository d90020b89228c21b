// The tutorial's explanation label: it pops in at a canvas point (with a layout offset) showing
// a text, and pops out, ending inactive. A new request stops the one running.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace vellmoor::tutorial {

class TutorInfoText final : public engine::Component {
public:
    explicit TutorInfoText(engine::Text* infoText) : mInfoText(infoText) {}

    void Awake() override;
    void OnDisable() override { mSeq.Kill(); }
    void OnDestroy() override { mSeq.Kill(); }

    /// localPos: a point of the tutorial layer (canvas units from its centre).
    void Show(std::string text, engine::Vec2 localPos, engine::Vec2 shiftPos, std::function<void()> complete = {});
    void Hide(std::function<void()> complete = {});

    engine::Text* InfoText() const { return mInfoText; }

private:
    engine::Text* mInfoText;
    engine::RectTransform* mRt = nullptr;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::tutorial
