// The level label: shows "key_ingame_level_panel" filled with the current level when created
// and on every level change, until it is destroyed.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace vellmoor::content {

class LevelText final : public engine::Component {
public:
    static constexpr const char* LEVEL_KEY = "key_ingame_level_panel";

    void Awake() override;
    void OnDestroy() override;

private:
    void onLevelChanged(int level);

    engine::Text* mLabel = nullptr;
};

}  // namespace vellmoor::content
