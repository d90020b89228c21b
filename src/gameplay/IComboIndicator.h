// What the combo score needs of its HUD widget: the widget holds the multiplier and its timer.
#pragma once

namespace vellmoor::gameplay {

class IComboIndicator {
public:
    virtual ~IComboIndicator() = default;
    virtual void Increase() = 0;
    virtual void Pause() = 0;
    virtual void Continue() = 0;
    virtual void StartAnim() = 0;
    virtual void Stop() = 0;
    virtual void ResetProgress() = 0;
    virtual int GetCurrentMultiplier() const = 0;
};

}  // namespace vellmoor::gameplay
