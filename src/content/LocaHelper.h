// Fills the text label on its object with the string-table text of needKey when it is
// created. The text is not refreshed afterwards.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace vellmoor::content {

class LocaHelper final : public engine::Component {
public:
    /// Set before the component wakes; "" leaves the label alone.
    std::string needKey;

    void Awake() override;
};

}  // namespace vellmoor::content
