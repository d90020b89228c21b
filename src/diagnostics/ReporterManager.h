// Keeps the log viewer's object alive across scene changes, so the log capture covers the
// whole run.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor::diagnostics {

class ReporterManager final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace vellmoor::diagnostics
