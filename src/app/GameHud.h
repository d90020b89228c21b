// The in-game HUD of the game scene, built from code on its own canvas ("canvasGameUI"): the top
// bar with the level label, the timer panel, the pause button, the star score and the combo
// widget; the search list along the bottom with the hint button at its right; and the pools of
// points labels and miss marks that float up from the tap. The component sits on the canvas and
// owns the two pools; the level play controller and the tutorials get its parts.
//
// Layout rules: sizes are units of the 1920 × 1080 reference canvas, which scales with the
// screen's height, so the bars keep their size and a narrower screen (4:3) only brings the
// side elements closer to the centre. The search list lies over the scene's lower edge. Every
// plate, slot, panel and button takes the taps that land on it, so the scene behind gets none of
// them (no wrong tap, no find under a panel); only the floating labels, glows and the camera's
// readouts let taps through. An ultra-wide screen would leave the bottom bar far from
// the scene's sides, so there the scene camera keeps the left part of the screen and the search
// list stands in a column on a side panel at the right, the hint button below it, and the top
// bar centres over the scene. The component follows the screen: when its size changes (a window
// resized or turned) it lays the HUD out again. Panels, icons and buttons take the interface kit's pictures
// (LayoutKit), so the game's look applies; where a picture is missing the element keeps a flat colour.
// While the view is zoomed in, a label under the pause button reads the zoom and two thin bars
// along the scene's lower and right edges show where the view is in the picture (CamZoomInfo,
// CamScroll); they read out the camera and let taps through to the scene.
// No panel covers another: while the lives or the coins panel is shown over the level (the
// failure screens, the refill screen), the top-bar plates it stands over fade out and take no
// taps until it leaves; on an ultra-wide screen the coins panel keeps to the scene's part.
#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace vellmoor::gameplay {
class BoosterHintBtn;
class CamScroll;
class ComboIndicator;
class ItemsContainer;
class MissIconsPool;
class StarsScoreText;
class SuccessIconsPool;
class TimerText;
}  // namespace vellmoor::gameplay

namespace vellmoor::app {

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
        gameplay::BoosterHintBtn* HintBtn = nullptr;
        engine::Text* HintCountText = nullptr;
        gameplay::TimerText* Timer = nullptr;
        engine::Text* TimerLabel = nullptr;
        /// The glow behind the timer that the timer tutorial pulses.
        engine::Image* TimerGlow = nullptr;
        gameplay::StarsScoreText* Stars = nullptr;
        engine::Text* StarsLabel = nullptr;
        gameplay::ComboIndicator* Combo = nullptr;
        engine::Text* ComboLabel = nullptr;
        engine::Text* LevelLabel = nullptr;
        gameplay::ItemsContainer* Items = nullptr;
        /// The camera's zoom ("150%"), shown while the view is zoomed in.
        engine::Text* ZoomLabel = nullptr;
    };

    /// What moves between the two layouts, besides the parts.
    struct Arrangement final {
        /// Gets the screen's left part on an ultra-wide screen; may be null.
        engine::Camera* SceneCamera = nullptr;
        /// The side panel's backing, shown only on an ultra-wide screen.
        engine::RectTransform* SideBackdrop = nullptr;
        /// Each slot's frame and picture, in slot order.
        std::vector<std::pair<engine::RectTransform*, engine::RectTransform*>> Slots;
        /// The top bar's elements with their x on a screen without side panel.
        std::vector<std::pair<engine::RectTransform*, float>> TopBar;
        /// The view's scroll bars along the scene's lower and right edges: each one's track
        /// and the bar that follows the camera in it.
        engine::RectTransform* ScrollTrackH = nullptr;
        engine::RectTransform* ScrollTrackV = nullptr;
        gameplay::CamScroll* ScrollH = nullptr;
        gameplay::CamScroll* ScrollV = nullptr;
        /// The top bar's plates, each with the group of the holder that fades it out.
        std::vector<std::pair<engine::CanvasGroup*, engine::RectTransform*>> Plates;
    };

    GameHud(Parts parts, Arrangement arrangement, std::unique_ptr<gameplay::SuccessIconsPool> successIcons,
            std::unique_ptr<gameplay::MissIconsPool> missIcons);
    ~GameHud() override;

    /// Builds the HUD canvas and its widgets, laid out for the current screen; the component is
    /// on the canvas object. The scene camera's viewport follows the layout.
    static GameHud& Build(engine::World& world, const char* canvasName, engine::Camera* sceneCamera);

    void Awake() override;
    void Update() override;

    const Parts& GetParts() const { return mParts; }
    gameplay::SuccessIconsPool* SuccessIcons() const { return mSuccessIcons.get(); }
    gameplay::MissIconsPool* MissIcons() const { return mMissIcons.get(); }
    /// True while the search list stands on the side panel.
    bool HasSidePanel() const { return mSidePanel; }

private:
    void applyLayout();
    void layOutBottomBar();
    void layOutSidePanel(float panelWidth);
    /// Lays the scroll tracks along the scene's part of the screen, which ends rightInset units
    /// short of the screen's right edge, above a bottom band of that height.
    void layOutScrollTracks(float rightInset, float bottomBand);
    /// No resource panel covers the HUD: the plates under a shown one give way, and the coins
    /// panel keeps clear of the side panel.
    void keepClearOfPanels();

    Parts mParts;
    Arrangement mArrangement;
    std::unique_ptr<gameplay::SuccessIconsPool> mSuccessIcons;
    std::unique_ptr<gameplay::MissIconsPool> mMissIcons;
    bool mSidePanel = false;
    int mLaidOutWidth = 0;
    int mLaidOutHeight = 0;
};

}  // namespace vellmoor::app
