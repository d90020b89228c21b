/*
 * Asks the world for the scene that GamePrestartScreen names as GAME_SCENE.
 */
#include "src/app/MainSceneLoader.h"

#include "engine/core/World.h"
#include "src/ui/GamePrestartScreen.h"

namespace vellmoor {

void MainSceneLoader::Start() { GetWorld().LoadScene(ui::GamePrestartScreen::GAME_SCENE); }

}  // namespace vellmoor
