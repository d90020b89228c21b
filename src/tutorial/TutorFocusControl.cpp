/*
 * Drives the spotlight by writing its parameters into a material owned by this overlay. Awake must
 * run first, since the setters and tweens use that material unchecked. The setters write at once,
 * while the tweens read and write the material directly, so the Drawn getters follow the hole in
 * motion and the cached fields do not.
 */
#include "src/tutorial/TutorFocusControl.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace vellmoor::tutorial {

namespace {

constexpr std::string_view POSITION = "_Position";
constexpr std::string_view RADIUS = "_Radius";
constexpr std::string_view ASPECT = "_Aspect";
constexpr std::string_view SMOOTH_STEP = "_SmoothStep";

}  // namespace

void TutorFocusControl::Awake() {
    auto shared = engine::Material::Find(engine::Material::SPOTLIGHT);
    // The shared material is cloned, never edited; if it isn't registered, a new one is made, so
    // mMaterial is set either way.
    mMaterial = shared ? shared->Clone()
                       : engine::Material::Create(std::string(engine::Material::SPOTLIGHT),
                                                  engine::Material::Shading::Spotlight);
    if (mImage != nullptr) mImage->SetMaterial(mMaterial);
    // Aspect and smoothing are taken from the material, so the cached copies start equal to what
    // is drawn; radius and position are overwritten instead.
    mAspect = mMaterial->GetFloat(ASPECT, 1.0f);
    mSmoothStep = mMaterial->GetFloat(SMOOTH_STEP, 0.0f);
    SetRadius(DEF_RADIUS);
    SetPosition({});
}

void TutorFocusControl::OnDisable() { mSeq.Kill(); }

void TutorFocusControl::OnDestroy() { mSeq.Kill(); }

void TutorFocusControl::SetPosition(engine::Vec2 position) {
    mPosition = position;
    mMaterial->SetVector(POSITION, {position.X, position.Y, 0.0f, 0.0f});
}

void TutorFocusControl::SetRadius(float radius) {
    mRadius = radius;
    mMaterial->SetFloat(RADIUS, radius);
}

void TutorFocusControl::SetAspect(float aspect) {
    mAspect = aspect;
    mMaterial->SetFloat(ASPECT, aspect);
}

void TutorFocusControl::SetSmoothStep(float smoothStep) {
    mSmoothStep = smoothStep;
    mMaterial->SetFloat(SMOOTH_STEP, smoothStep);
}

engine::Vec2 TutorFocusControl::DrawnPosition() const {
    const auto v = mMaterial->GetVector(POSITION);
    return {v.X, v.Y};
}

float TutorFocusControl::DrawnRadius() const { return mMaterial->GetFloat(RADIUS); }

void TutorFocusControl::TweenFocus(engine::Vec2 pos, float rad, std::function<void()> completeCallback) {
    mSeq.Kill();
    // Position() reports the target from here on, before the hole arrives there.
    mPosition = mNewPos = pos;
    mNewRadius = rad;
    auto& tweens = GetWorld().Tweens();
    // The raw pointer stays valid for the tweens: this component holds the material, and the
    // sequence is killed on disable and destroy.
    auto* material = mMaterial.get();
    mSeq = tweens.CreateSequence();
    // The start value is read from the material, so a tween that interrupts another carries on
    // from the hole as drawn.
    mSeq.Append(tweens.To(
        [material] {
            const auto v = material->GetVector(POSITION);
            return engine::Vec2{v.X, v.Y};
        },
        [material](engine::Vec2 v) { material->SetVector(POSITION, {v.X, v.Y, 0.0f, 0.0f}); }, pos,
        TWEEN_SECONDS));
    mSeq.Join(tweens.To([material] { return material->GetFloat(RADIUS); },
                       [material](float r) { material->SetFloat(RADIUS, r); }, rad, TWEEN_SECONDS));
    // Appended after the joined pair, so it runs once both have ended, at 0.3 s.
    if (completeCallback) mSeq.AppendCallback(std::move(completeCallback));
    mSeq.SetOwner(*this);
}

// Leaves the position alone: killing a running TweenFocus stops the hole where it is, and only the
// radius goes on.
void TutorFocusControl::TweenRadius(float rad, std::function<void()> completeCallback) {
    mSeq.Kill();
    mNewRadius = rad;
    auto& tweens = GetWorld().Tweens();
    auto* material = mMaterial.get();
    mSeq = tweens.CreateSequence();
    mSeq.Append(tweens.To([material] { return material->GetFloat(RADIUS); },
                         [material](float r) { material->SetFloat(RADIUS, r); }, rad, TWEEN_SECONDS));
    if (completeCallback) mSeq.AppendCallback(std::move(completeCallback));
    mSeq.SetOwner(*this);
}

}  // namespace vellmoor::tutorial
