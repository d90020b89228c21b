// What the connectivity check needs of a booster button: switching it on and off while the
// device is offline. The in-game booster buttons implement it.
#pragma once

namespace vellmoor::content {

class IBoosterButton {
public:
    virtual ~IBoosterButton() = default;
    virtual void EnableBtn() = 0;
    virtual void DisableBtn() = 0;
};

}  // namespace vellmoor::content
