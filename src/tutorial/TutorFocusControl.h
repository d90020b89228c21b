// The tutorial spotlight: a full-screen overlay image whose material darkens everything but a
// soft round hole. The four material parameters are written through the properties; the
// tweens move and resize the hole in 0.3 s. Position runs from -1 to 1 across the overlay, 0
// at its centre; a radius of 3.5 to 4 frames a button, 20 to 30 uncovers the whole screen.
//
// A new tween stops the one running, so only the latest completion callback is ever called.
// The overlay keeps its own copy of the spotlight material, so two overlays never share a hole.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace vellmoor::tutorial {

class TutorFocusControl final : public engine::Component {
public:
    static constexpr float TWEEN_SECONDS = 0.3f;
    static constexpr float DEF_RADIUS = 3.5f;

    explicit TutorFocusControl(engine::Image* image) : mImage(image) {}

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Vec2 Position() const { return mPosition; }
    void SetPosition(engine::Vec2 position);
    float Radius() const { return mRadius; }
    void SetRadius(float radius);
    float Aspect() const { return mAspect; }
    void SetAspect(float aspect);
    float SmoothStep() const { return mSmoothStep; }
    void SetSmoothStep(float smoothStep);

    /// Moves the hole to pos and resizes it to rad; complete runs when both tweens have ended.
    void TweenFocus(engine::Vec2 pos, float rad, std::function<void()> completeCallback);
    void TweenRadius(float rad, std::function<void()> completeCallback);

    /// The material's current values (what the overlay draws now, mid-tween included).
    engine::Vec2 DrawnPosition() const;
    float DrawnRadius() const;
    /// Where the last TweenFocus and TweenRadius are heading.
    engine::Vec2 NewPos() const { return mNewPos; }
    float NewRadius() const { return mNewRadius; }
    engine::Material* GetMaterial() const { return mMaterial.get(); }

private:
    engine::Image* mImage;
    engine::Vec2 mNewPos;
    engine::Vec2 mPosition;
    float mNewRadius = 4.5f;
    float mRadius = 0.0f;
    float mAspect = 1.0f;
    float mSmoothStep = 0.0f;
    engine::Sequence mSeq;
    std::shared_ptr<engine::Material> mMaterial;
};

}  // namespace vellmoor::tutorial
