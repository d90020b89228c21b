// How a looping tween or sequence plays its next loop: Restart jumps back to the start and plays
// forward again; Yoyo plays the next loop backwards (the ease mirrored), then forwards, and so on.
#pragma once

namespace engine {

enum class LoopType { Restart, Yoyo };

}  // namespace engine
