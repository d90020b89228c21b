// Whether a full-screen advert holds the screen now, kept per World (a fresh World has none).
// The ads layer raises the mark when a show starts and lowers it once the show has ended and the
// game has the focus back; the layers below ads read it, as the notifications do to tell a focus
// loss to an advert from the player leaving the game.
#pragma once

namespace vellmoor::content {

class AdOnScreen final {
public:
    AdOnScreen() = delete;

    static bool Now();
    static void Set(bool showing);
};

}  // namespace vellmoor::content
