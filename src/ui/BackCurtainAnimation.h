// The two-leaf curtain that covers the hidden-object scene between levels.
//
// Each leaf hangs on its outer screen edge; an anchored horizontal position of 0 with the
// closed width covers its half of the screen, and opening shrinks it to minOpenedSize while it
// moves that far outwards. The contract is idempotent: closing a closed curtain and opening an
// open one complete at once. mShowed flips when a transition starts, so a request during the
// opposite transition starts at once and calls the earlier one off: its completion never reports.
// Without a curtain the class-level calls complete at once, so no flow waits on it.
//
// The curtain registers itself when created and starts open (inactive).
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Completion.h"
#include "engine/tween/Sequence.h"
#include "src/content/RatioTypes.h"

#include <optional>

namespace engine {
class RectTransform;
}

namespace vellmoor::ui {

class BackCurtainAnimation final : public engine::Component {
public:
    static constexpr float CLOSE_MOVE_SECS = 0.2f;
    static constexpr float CLOSE_GROW_SECS = 0.5f;
    static constexpr float OPEN_SECS = 0.3f;

    engine::RectTransform* leftRT = nullptr;
    engine::RectTransform* rightRT = nullptr;
    float minOpenedSize = 160.0f;
    float sizeX_Def = 0.0f;
    float sizeX_RATIO_4_X_3 = 0.0f;
    float sizeX_RATIO_3_X_2 = 0.0f;
    float sizeX_RATIO_16_X_10 = 0.0f;
    float sizeX_RATIO_5_X_3 = 0.0f;
    float sizeX_RATIO_17_X_10 = 0.0f;
    float sizeX_RATIO_16_X_9 = 0.0f;
    float sizeX_RATIO_18_5_X_9 = 0.0f;
    float sizeX_RATIO_19_5_X_10 = 0.0f;
    float sizeX_RATIO_18_X_9 = 0.0f;
    float sizeX_RATIO_18_7_X_9 = 0.0f;
    float sizeX_RATIO_19_X_9 = 0.0f;
    float sizeX_RATIO_19_3_X_9 = 0.0f;
    float sizeX_RATIO_19_5_X_9 = 0.0f;

    /// The live curtain, or nullptr.
    static BackCurtainAnimation* Instance();
    /// Closes at once, without animation.
    static void ShowNow();
    /// Closes with the animation; reports once closed (at once if it is).
    static engine::Completion<> Show();
    /// Opens with the animation; reports once open (at once if it is).
    static engine::Completion<> Hide();
    /// Closed or closing.
    static bool IsShowed();

    /// The closed leaf width for an aspect class.
    float SizeFor(content::RatioTypes ratio) const;
    float CurrentClosedSize() const { return mSizeX; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void showNow();
    engine::Completion<> show();
    engine::Completion<> hide();
    /// Calls off the transition running and returns the completion of the one starting.
    engine::Completion<> startTransition();
    void reportTransition();
    void updateSize();

    float mSizeX = 0.0f;
    bool mShowed = false;
    engine::Sequence mSeq;
    std::optional<engine::Completer<>> mTransition;
};

}  // namespace vellmoor::ui
