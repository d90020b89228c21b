// The found items' animations: each found item leaves the scene at once, and a picture of it
// grows and shrinks over the search list while its copy flies into the slot (FoundItemFlight);
// the slot closes. When a find's animation ends, its items are handed back to be removed from
// the scene, with whether that find was the level's last.
//
// Without a camera or a slot only the animation's timing stays, so the item still leaves the
// scene and the last find still ends the level. Of a find of two items (an item and its
// patch) only the second animation hands them back, so they are removed once.
#pragma once

#include "engine/tween/Sequence.h"

#include <cstddef>
#include <functional>
#include <list>
#include <vector>

namespace engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace engine

namespace vellmoor::gameplay {

class HOGameHiddenItem;
class HOGameSceneManager;

class FoundItemAnimations final {
public:
    using Items = std::vector<HOGameHiddenItem*>;
    /// Called as a find's animation ends: the items to remove and whether none was left to find.
    using Landed = std::function<void(const Items& found, bool lastFind)>;

    /// owner holds the animations' tweens; canvasUI (may be null) gives the pictures' scale.
    FoundItemAnimations(engine::Component& owner, engine::RectTransform* canvasUI, Landed landed);

    /// Starts the animations of one find of scene's items.
    void Play(const HOGameSceneManager& scene, const Items& items);
    /// Stops every running animation and destroys its picture: the scene they refer to goes.
    void KillAll();
    /// Stops every running animation; the pictures belong to the panel and go with it.
    void StopAll();

private:
    void play(const HOGameSceneManager& scene, const Items& items, std::size_t index);

    struct Running final {
        engine::Sequence Seq;
        engine::GameObject* Picture = nullptr;
    };
    engine::Component& mOwner;
    engine::RectTransform* mCanvasUI;
    Landed mLanded;
    std::list<Running> mRunning;
};

}  // namespace vellmoor::gameplay
