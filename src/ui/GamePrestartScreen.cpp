/*
 * Covers the load of the game scene with a picture and a progress bar. Awake marks the object to
 * outlast the scene change before Start begins the load; otherwise it would go with the scene it
 * was made in. Hide ends its life.
 */
#include "src/ui/GamePrestartScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/ui/FadeSequence.h"

namespace vellmoor::ui {

GamePrestartScreen* GamePrestartScreen::Instance() { return InstanceSlot<GamePrestartScreen>::Get(); }

void GamePrestartScreen::Awake() {
    GetWorld().DontDestroyOnLoad(Owner());
    InstanceSlot<GamePrestartScreen>::Set(this);
    Show();
}

void GamePrestartScreen::Start() { StartTask(loadGameScene(), "load"); }

void GamePrestartScreen::OnDestroy() {
    mSeq.Kill();
    InstanceSlot<GamePrestartScreen>::ClearIf(this);
}

void GamePrestartScreen::Show() {
    mSeq.Kill();
    Owner().SetActive(true);
    if (backImg != nullptr) backImg->SetColor(BackColor);
    if (cg != nullptr) cg->SetAlpha(1.0f);
    SetProgressValue(0.0f);
}

engine::Completion<> GamePrestartScreen::Hide() {
    InstanceSlot<GamePrestartScreen>::ClearIf(this);
    mSeq.Kill();
    engine::Completer<> done;
    // Taken before done is moved into finish. Without a canvas group finish runs at once, so the
    // caller gets a completion that has already reported.
    auto hidden = done.GetCompletion();
    auto finish = [this, done = std::move(done)] {
        done.Report();
        GetWorld().Destroy(Owner());
    };
    if (cg == nullptr) {
        finish();
        return hidden;
    }
    mSeq = FadeSequence(*this, *cg, 0.0f, HIDE_SECS);
    mSeq.OnComplete(std::move(finish));
    return hidden;
}

void GamePrestartScreen::SetProgressValue(float val) {
    if (progressSlider != nullptr) progressSlider->SetValue(val);
}

float GamePrestartScreen::ProgressValue() const { return progressSlider != nullptr ? progressSlider->Value() : 0.0f; }

engine::Task GamePrestartScreen::loadGameScene() {
    mLoad = GetWorld().LoadSceneAsync(GAME_SCENE);
    // The bar stays at 0 during the load and jumps to 0.2 once the scene is in place.
    co_await engine::WaitUntil{[this] { return mLoad->IsDone; }};
    SetProgressValue(LOADED_PROGRESS);
    co_await engine::NextFrame{};
}

}  // namespace vellmoor::ui
