#pragma once
namespace engine {
class World;
class Input final {
public:
    explicit Input(World& world) : mWorld(world) {}
    void ProcessFrame();
private:
    World& mWorld;
};
}  // namespace engine
