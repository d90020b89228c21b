// One slot of the search list: the picture of an item still to find (as a silhouette in
// silhouette levels), the bomb mark while that item carries the countdown, and the fades of a
// find and of the level's end. Status is the item's name while the slot is shown, else "found".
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

namespace vellmoor::game {

class ItemPreviewImage final : public engine::Component {
public:
    static constexpr std::string_view FOUND_STATUS = "found";

    /// The slot's parts; the bomb parts may be null.
    ItemPreviewImage(engine::Image* img, engine::GameObject* bombContainer, engine::Slider* bombProgress);

    void Awake() override;
    void OnDestroy() override;

    void Init(std::string name, std::shared_ptr<const engine::Sprite> spr, bool setSilhouetteMode);
    void ClosePreview();
    void HideImageImmediate();
    /// progressProc: percent of the countdown elapsed.
    void UpdateBombProgress(float progressProc);
    void ResetBomb();
    void ShowFinishAnim(std::function<void()> completeCallback);
    bool IsBomb() const;
    float BombProgressValue() const;
    std::string Status() const;
    const std::string& ItemName() const { return mName; }
    engine::Image* Img() const { return mImg; }

private:
    engine::Image* mImg;
    engine::GameObject* mBombContainer;
    engine::Slider* mBombProgress;
    std::shared_ptr<engine::Material> mSilhuetteMat;
    std::string mName;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::game
