// The first screen after launch: it lives in the start-up scene, survives the scene change,
// loads the game scene "main" progressively and shows a progress bar that the main loop then
// drives. It destroys itself when the first level is ready; from the start of its hide on it
// is no longer the Instance, so later calls through UIManager find no screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
struct SceneLoadOperation;
class CanvasGroup;
class Image;
class Slider;
}  // namespace engine

namespace vellmoor::ui {

class GamePrestartScreen final : public engine::Component {
public:
    static constexpr std::string_view GAME_SCENE = "main";
    static constexpr float HIDE_SECS = 0.5f;
    /// The bar once the game scene is in place.
    static constexpr float LOADED_PROGRESS = 0.2f;

    engine::Color BackColor = engine::Color::White();
    engine::CanvasGroup* cg = nullptr;
    engine::Image* backImg = nullptr;
    engine::Slider* progressSlider = nullptr;

    /// The live screen, or nullptr once it has started to hide.
    static GamePrestartScreen* Instance();

    void Show();
    /// Fades out, reports and destroys the screen object.
    engine::Completion<> Hide();
    void SetProgressValue(float val);
    float ProgressValue() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task loadGameScene();

    engine::Sequence mSeq;
    std::shared_ptr<engine::SceneLoadOperation> mLoad;
};

}  // namespace vellmoor::ui
