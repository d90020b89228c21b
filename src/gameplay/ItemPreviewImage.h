// One slot of the search list: the picture of an item still to find (as a silhouette in
// silhouette levels), the bomb mark while that item carries the countdown, and the fades of a
// find and of the level's end. Status is the item's name while the slot is shown, else "found".
//
// Around the picture stand the slot's frame and its found mark (a faded copy of the picture
// under a tick), both optional: a slot the level does not use shows neither, so an unused slot
// is not drawn at all; a found item's slot keeps its frame and shows the mark once its picture
// has faded out, and the level's finish animation pops the pictures back without the marks.
// In the bomb's last seconds a red glow pulses over the bomb item's picture; while a hint shows
// the slot's item, a warm glow breathes behind its picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Material;
class Slider;
}  // namespace engine

namespace vellmoor::gameplay {

class ItemPreviewImage final : public engine::Component {
public:
    static constexpr std::string_view FOUND_STATUS = "found";
    /// How long a found item's picture takes to fade out of the slot.
    static constexpr float CLOSE_SECONDS = 0.3f;

    /// What is drawn around the picture; each part may be null.
    struct Decor final {
        engine::GameObject* Frame = nullptr;
        /// Shown over the frame once the slot's item is found.
        engine::GameObject* FoundMark = nullptr;
        /// The mark's copy of the picture.
        engine::Image* FoundPicture = nullptr;
        /// The red glow over the picture that pulses while the bomb is about to go off.
        engine::Image* BombWarning = nullptr;
        /// The warm glow behind the picture while a hint shows the slot's item.
        engine::Image* HintGlow = nullptr;
    };

    /// The slot's parts; the bomb parts may be null.
    ItemPreviewImage(engine::Image* img, engine::GameObject* bombContainer, engine::Slider* bombProgress,
                     Decor decor);
    ItemPreviewImage(engine::Image* img, engine::GameObject* bombContainer, engine::Slider* bombProgress)
        : ItemPreviewImage(img, bombContainer, bombProgress, Decor{}) {}

    void Awake() override;
    void OnDestroy() override;

    void Init(std::string name, std::shared_ptr<const engine::Sprite> spr, bool setSilhouetteMode);
    void ClosePreview();
    /// Closes the slot for a level that leaves it without an item: its frame hides too.
    void Vacate();
    void HideImageImmediate();
    /// progressProc: percent of the countdown elapsed.
    void UpdateBombProgress(float progressProc);
    void ResetBomb();
    /// Pulses the slot red (the bomb's last seconds) or stops it.
    void SetBombWarning(bool warn);
    bool BombWarning() const { return mWarnSeq.IsActive(); }
    /// Lights the slot for seconds, while a hint shows its item.
    void ShowHintGlow(float seconds);
    bool HintGlowShown() const { return mHintSeq.IsActive(); }
    void ShowFinishAnim(std::function<void()> completeCallback);
    bool IsBomb() const;
    float BombProgressValue() const;
    std::string Status() const;
    const std::string& ItemName() const { return mName; }
    engine::Image* Img() const { return mImg; }
    /// Whether the current level puts an item in this slot.
    bool InUse() const { return mInUse; }

private:
    void showFoundMark(bool shown);

    engine::Image* mImg;
    engine::GameObject* mBombContainer;
    engine::Slider* mBombProgress;
    Decor mDecor;
    bool mInUse = false;
    std::shared_ptr<engine::Material> mSilhuetteMat;
    std::string mName;
    engine::Sequence mSeq;
    engine::Sequence mWarnSeq;
    engine::Sequence mHintSeq;
};

}  // namespace vellmoor::gameplay
