// A burst of little stars thrown out from an element (the finish screen's star score): copies
// of its picture, hung from the element, fly outwards in a ring, spinning as they shrink and
// fade, then remove themselves. It only looks; nothing waits for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}  // namespace engine

namespace vellmoor::ui {

class StarBurst final : public engine::Component {
public:
    static constexpr int STARS = 8;
    static constexpr float SECONDS = 0.7f;
    /// How far the stars fly, in units of the element's size.
    static constexpr float REACH = 1.6f;

    /// picture: the element whose picture and size the stars take.
    explicit StarBurst(engine::Image* picture) : mPicture(picture) {}

    void Play();
    void OnDisable() override;
    void OnDestroy() override { mSeq.Kill(); }

private:
    void clear();
    /// Destroys the stars still hanging from the element.
    void removeStars();

    engine::Image* mPicture;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::ui
