#pragma once
namespace engine {
class World;
class Input final {
public:
    explicit Input(World& world) : mWorld(world) {}
    void ProcessFrame();
private:
    [[maybe_unused]] World& mWorld;
};
}  // namespace engine
