// The in-game HUD of the game scene, built from code on its own canvas ("canvasGameUI"): the top
// bar with the level label, the timer panel, the pause button, the star score and the combo
// widget; the search list along the bottom with the hint button at its right; and the pools of
// points labels and miss marks that float up from the tap. The component sits on the canvas and
// owns the two pools; the level play controller and the tutorials get its parts.
//
// Layout rules: sizes are units of the 1920 × 1080 reference canvas, which scales with the
// screen's height, so the bars keep their size and a narrower screen (4:3) only brings the
// side elements closer to the centre. The search list lies over the scene's lower edge and lets
// taps through to the items below it. Panels, icons and buttons take the interface kit's pictures
// (LayoutKit), so the game's look applies; where a picture is missing the element keeps a flat colour.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace vellmoor::game {
class BoosterHintBtn;
class ComboIndicator;
class ItemsContainer;
class MissIconsPool;
class StarsScoreText;
class SuccessIconsPool;
class TimerText;
}  // namespace vellmoor::game

namespace vellmoor {

class GameHud final : public engine::Component {
public:
    static constexpr int ITEM_SLOTS = 5;
    static constexpr int FEEDBACK_POOL_SIZE = 4;

    /// The HUD's parts; Build fills every one.
    struct Parts final {
        engine::Canvas* Canvas = nullptr;
        engine::RectTransform* TopPanel = nullptr;
        engine::RectTransform* BottomPanel = nullptr;
        engine::Button* PauseBtn = nullptr;
        game::BoosterHintBtn* HintBtn = nullptr;
        engine::Text* HintCountText = nullptr;
        game::TimerText* Timer = nullptr;
        engine::Text* TimerLabel = nullptr;
        /// The glow behind the timer that the timer tutorial pulses.
        engine::Image* TimerGlow = nullptr;
        game::StarsScoreText* Stars = nullptr;
        engine::Text* StarsLabel = nullptr;
        game::ComboIndicator* Combo = nullptr;
        engine::Text* ComboLabel = nullptr;
        engine::Text* LevelLabel = nullptr;
        game::ItemsContainer* Items = nullptr;
    };

    GameHud(Parts parts, std::unique_ptr<game::SuccessIconsPool> successIcons,
            std::unique_ptr<game::MissIconsPool> missIcons);
    ~GameHud() override;

    /// Builds the HUD canvas and its widgets; the component is on the canvas object.
    static GameHud& Build(engine::World& world, const char* canvasName);

    const Parts& GetParts() const { return mParts; }
    game::SuccessIconsPool* SuccessIcons() const { return mSuccessIcons.get(); }
    game::MissIconsPool* MissIcons() const { return mMissIcons.get(); }

private:
    Parts mParts;
    std::unique_ptr<game::SuccessIconsPool> mSuccessIcons;
    std::unique_ptr<game::MissIconsPool> mMissIcons;
};

}  // namespace vellmoor
