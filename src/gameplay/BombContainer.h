// The pulsing bomb icon in the bomb item's slot: while enabled it beats twice (to 1.4 and back,
// 0.25 s each way) and rests 4 s, for ever.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace vellmoor::gameplay {

class BombContainer final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override { mSeq.Kill(); }
    void OnDestroy() override { mSeq.Kill(); }

private:
    engine::Sequence mSeq;
};

}  // namespace vellmoor::gameplay
