// A level's bomb as the search list shows it: once a scene is watched, its bomb item's slot
// fills as the fuse burns and pulses red for the fuse's last seconds; when the bomb explodes the
// slot is reset and the owner is told, which ends the level.
#pragma once

#include <functional>
#include <vector>

namespace vellmoor::gameplay {

class HOGameHiddenItem;
class HOGameSceneManager;

class BombFuseDisplay final {
public:
    /// The bomb's slot pulses red from this many seconds before the explosion.
    static constexpr double WARNING_SECONDS = 5.0;

    explicit BombFuseDisplay(std::function<void()> exploded);

    /// Follows scene's bomb; a scene watched before is left to go with its events.
    void Watch(HOGameSceneManager& scene);

private:
    void onStarted(HOGameHiddenItem* item);
    void onProgress(HOGameHiddenItem* item, float progressValue);
    void onExploded(const std::vector<HOGameHiddenItem*>& items);

    std::function<void()> mExploded;
    HOGameSceneManager* mScene = nullptr;
};

}  // namespace vellmoor::gameplay
