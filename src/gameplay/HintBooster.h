// One press of the hint booster. With no hint left it opens the refill screen and waits for it
// to close; otherwise it spends a hint and points at an item in search, the tutorial's item
// when one is named, else a random one: the camera zooms out and moves to it (not for the
// tutorial's item, which the tutorial frames itself), the item shakes, its slot in the search
// list glows and the particles play over it.
//
// Rules:
//  - The level's input is off and the button disabled for the whole press, the refill screen
//    included; both come back when it ends.
//  - The target is kept by name across the camera move: an item in its found animation may
//    leave the scene meanwhile, and then nothing shakes.
//  - The press runs as a task of the level's controller, which stops it with the level.
#pragma once

#include "engine/task/Task.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace vellmoor::gameplay {

class BoosterHintBtn;
class HOGameSceneManager;
class LevelRules;

class HintBooster final {
public:
    /// The level's scene, or none once it has gone.
    using SceneOf = std::function<HOGameSceneManager*()>;

    /// button and particles may be null; rules counts each hint spent.
    HintBooster(BoosterHintBtn* button, engine::GameObject* particles, SceneOf scene, LevelRules& rules);

    /// The next hints show this item (a lower-cased item name); empty: a random one.
    void SetTutorItemName(std::string itemName) { mTutorItemName = std::move(itemName); }
    /// One press, started while the level's scene exists.
    engine::Task Run();

private:
    BoosterHintBtn* mButton;
    engine::GameObject* mParticles;
    SceneOf mScene;
    LevelRules& mRules;
    std::string mTutorItemName;
};

}  // namespace vellmoor::gameplay
