// The no-ads button of the layout. This build sells no ad removal, so the button's own click
// listeners are dropped and a press does nothing.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor::ui {

class NoAdsBtnController final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace vellmoor::ui
