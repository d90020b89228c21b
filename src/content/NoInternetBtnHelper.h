// On a button: pressing it down while the device is offline shows the connectivity warning at
// once ("key_no_internet_panel"), unless the warning is already up.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/IPointerDownHandler.h"

namespace vellmoor::content {

class NoInternetBtnHelper final : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& event) override;
};

}  // namespace vellmoor::content
