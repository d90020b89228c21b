// The layout of the popups built in code on the main UI canvas: the finish, time-out, bomb,
// life-lose, lives refill, free-coins, options, help and shop screens, plus the emitter the
// reward flights use. Every popup has a dimmed backdrop and a window that scales in, takes part
// in the popup stack, starts hidden and is registered where the game looks for it. Call inside a
// construction batch, after the canvas's panels exist.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace vellmoor::ui {

class PopupsLayout final {
public:
    /// The refill screen's offers: catalogue items of the shipped shop file.
    static constexpr int LIFE_ITEM_IDS[] = {1, 2};
    static constexpr int HINT_ITEM_IDS[] = {3, 4};
    /// The shop's coin packs: store items of the shipped shop file.
    static constexpr int SHOP_ITEM_IDS[] = {101, 102, 103, 104};

    PopupsLayout() = delete;

    static void Build(engine::World& world, engine::GameObject& canvas);
};

}  // namespace vellmoor::ui
