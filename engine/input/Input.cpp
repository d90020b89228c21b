#include "engine/input/Input.h"
namespace engine {
void Input::ProcessFrame() {}
}  // namespace engine
