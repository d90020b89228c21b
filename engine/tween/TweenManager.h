#pragma once
namespace engine {
class World;
class TweenManager final {
public:
    explicit TweenManager(World& world) : mWorld(world) {}
    void Update(float deltaTime, float unscaledDeltaTime);
    void Clear();
private:
    World& mWorld;
};
}  // namespace engine
