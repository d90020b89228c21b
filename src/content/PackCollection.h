// A sprite pack edited with the content: an id and its sprites. Nothing in the game reads it.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace vellmoor {

class PackCollection final {
public:
    int PackID = 0;
    std::vector<std::shared_ptr<const engine::Sprite>> PackSprites;

    int SpritesCount() const { return static_cast<int>(PackSprites.size()); }
    /// A std::out_of_range for a number outside the pack.
    const std::shared_ptr<const engine::Sprite>& GetSpriteByNum(int num) const {
        if (num < 0 || num >= SpritesCount()) throw std::out_of_range("[PackCollection] no sprite " + std::to_string(num));
        return PackSprites[static_cast<std::size_t>(num)];
    }
};

}  // namespace vellmoor
