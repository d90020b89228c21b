// The dot-animation loading indicator: four dots at x = -24, -8, 8, 24 where, in each 0.8 s
// linear step, the first three move right by 16 and the fourth runs back to -24 while shrinking
// to 0.7 and fading to half opacity (grown back after 0.6 s); after each step the dots are put
// back, so the row seems to roll for ever.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

#include <array>

namespace engine {
class Image;
}

namespace vellmoor {

class ImagePreloader final : public engine::Component {
public:
    static constexpr float STEP_SECONDS = 0.8f;

    explicit ImagePreloader(std::array<engine::Image*, 4> dotsTr, bool isAutoPlay = true)
        : mDotsTr(dotsTr), mIsAutoPlay(isAutoPlay) {}

    void Start() override;
    void OnDestroy() override;

    void StartAnim();
    void StopAnim();
    bool IsPlaying() const { return mSeq.IsActive(); }

private:
    void placeDots();

    std::array<engine::Image*, 4> mDotsTr;
    bool mIsAutoPlay;
    engine::Sequence mSeq;
};

}  // namespace vellmoor
