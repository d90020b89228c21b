// Reading a cohort variant from the sibling keys X, X_B and X_C of a JSON object. Kept apart
// from CohortVariant.h so that only the record mappers see the JSON library.
#pragma once

#include "engine/io/JsonRecord.h"
#include "src/state/CohortVariant.h"

#include <string>
#include <string_view>

namespace vellmoor::state {

template <class T>
void ReadVariant(const nlohmann::json& object, std::string_view key, CohortVariant<T>& field) {
    const std::string base(key);
    engine::ReadField(object, base, field.A);
    engine::ReadField(object, base + "_B", field.B);
    engine::ReadField(object, base + "_C", field.C);
}

}  // namespace vellmoor::state
