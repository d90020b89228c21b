// The snapshot's "texts": every text on the screen now, in drawing order (top-most last), as
// the player reads it:
//   { "path": the label's object names from its root joined by "/" (as `press` takes them),
//     "text": the text as laid out (line breaks where it breaks), "fits": whether it lies inside
//     its box at the size drawn (absent without text metrics), "color": "#rrggbb" }
// A text counts when its canvas draws it: active, non-empty, not fully transparent (its alpha
// times its canvas groups'), and its box at least partly on the screen.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class World;

class TextsSnapshot final {
public:
    TextsSnapshot() = delete;

    static nlohmann::json Section(World& world);
};

}  // namespace engine
