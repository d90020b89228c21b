// A coin icon of a reward that pops in and sends copies of itself flying to the coins panel.
//
// The icon remembers its resting place and colour the first time it is used, and ResetCoin
// puts it back there. StartFlyAnim drops the icon a little, then launches five copies 0.1 s
// apart (sine out) and hides the icon once the last has left; StartFlyAnim with reset restores
// the icon one frame after the last copy arrived. Start5StarsFlyAnim bursts five copies from
// the icon into a cross (the centre one first, the corners 0.1 s later), hides the icon, then
// throws them upper-left, upper-right, centre, lower-left, lower-right, 0.1 s apart (sine in).
// The copies live under the given parent and are destroyed when the last one has arrived; only
// then is complete called. Disabling or destroying the icon kills its own animation; copies
// already flying still arrive.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace vellmoor::ui {

class RewardCoinImg final : public engine::Component {
public:
    static constexpr int COPIES = 5;
    static constexpr float DROP = 50.0f;
    static constexpr float DROP_SECS = 0.2f;
    static constexpr float LAUNCH_GAP_SECS = 0.1f;
    static constexpr float FLIGHT_SECS = 0.5f;
    static constexpr float POP_SECS = 0.5f;
    /// How long StartFlyAnim takes, from the drop to the last copy's arrival.
    static constexpr float FLY_SECS = DROP_SECS + (COPIES - 1) * LAUNCH_GAP_SECS + FLIGHT_SECS;
    static constexpr float BURST_SECS = 0.25f;
    static constexpr float BURST_SPREAD = 0.75f;

    /// The scale of the flying copies on arrival.
    float endScale = 1.0f;

    void ResetCoin();
    void ShowAnim(std::function<void()> complete);
    void StartFlyAnim(bool resetOnComplete, engine::GameObject& parent, engine::Vec3 endWorldPos,
                      std::function<void()> complete);
    void Start5StarsFlyAnim(engine::GameObject& parent, engine::Vec3 endWorldPos, float endScale,
                            std::function<void()> showComplete, std::function<void()> flyComplete);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void remember();
    engine::GameObject& makeCopy(engine::GameObject& parent, float scale);
    // Adds to mSeq the launch of the copies copyAt(0..4), 0.1 s apart from firstDelay on; when
    // the last has arrived they are destroyed and complete runs.
    void throwCopies(std::function<engine::GameObject&(int)> copyAt, engine::Vec3 target,
                     float scale, engine::Ease ease, float firstDelay,
                     std::function<void()> complete);
    engine::Task resetNextFrame();
    void setAlpha(float alpha);

    engine::Sequence mSeq;
    engine::RectTransform* mRt = nullptr;
    engine::Image* mImage = nullptr;
    bool mRemembered = false;
    engine::Vec2 mDefAnchoredPos;
    engine::Color mDefColor;
};

}  // namespace vellmoor::ui
