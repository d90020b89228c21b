/*
 * Looks a picture up by name in a cache that belongs to the current world and builds its sprite
 * from the package only on the first request.
 */
#include "src/ui/UiPictures.h"

#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <map>

namespace vellmoor::ui {

namespace {

struct Cache final {
    // A picture that could not be read stays nullptr, so it is looked for (and logged) once.
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> Sprites;
};

}  // namespace

std::shared_ptr<const engine::Sprite> UiPictures::Get(const std::string& name) {
    engine::World& world = engine::World::Current();
    // Leaves before the cache is touched, so a name asked for without resources is not remembered
    // as missing.
    if (!world.HasService<engine::IResources>()) return nullptr;
    auto& sprites = world.Static<Cache>().Sprites;
    if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    auto texture = engine::Texture::FromPackageFile(world.Service<engine::IResources>(), FOLDER + name + ".png");
    std::shared_ptr<const engine::Sprite> sprite;
    // A texture with no width or height gets no sprite; the null is still stored below, so later
    // calls end at the lookup.
    if (texture->Width() > 0 && texture->Height() > 0) sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, name);
    sprites.emplace(name, sprite);
    return sprite;
}

}  // namespace vellmoor::ui
