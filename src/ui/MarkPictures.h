// Feedback marks drawn in code, as the package has no pictures for them: the tick over a found
// item's slot, the cross of a wrong tap, the soft glow of a hint and the burst behind a bomb or
// a score. Each is a white or coloured shape in a square texture, its edges smoothed over about
// a pixel; the tick and the cross carry a dark outline, so they read over any background.
// Each is made once, on its first call, and shared by every later caller and World (a level's HUD
// shows the same tick and glow over each of its slots); its pixels are painted (about a
// millisecond) when a renderer first draws it, so a headless run paints none.
#pragma once

#include <memory>

namespace engine {
class Sprite;
}  // namespace engine

namespace vellmoor::ui {

class MarkPictures final {
public:
    MarkPictures() = delete;

    /// A green tick with a dark outline.
    static std::shared_ptr<const engine::Sprite> Tick();
    /// A red cross with a white outline.
    static std::shared_ptr<const engine::Sprite> Cross();
    /// A white disc fading from its centre to transparent edges; images tint it.
    static std::shared_ptr<const engine::Sprite> Glow();
    /// White rays around a centre, fading outwards; images tint it.
    static std::shared_ptr<const engine::Sprite> Burst();
};

}  // namespace vellmoor::ui
