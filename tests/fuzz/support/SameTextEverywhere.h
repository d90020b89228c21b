// A package that answers every text resource with the same text: a fuzz target serves its input
// as each data file the code under test reads.
#pragma once

#include "engine/io/Resources.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor::fuzz {

class SameTextEverywhere final : public engine::IResources {
public:
    explicit SameTextEverywhere(std::string text) : mText(std::move(text)) {}
    std::optional<std::string> LoadText(std::string_view) const override { return mText; }
    std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view) const override { return std::nullopt; }
    std::string Location() const override { return "fuzz"; }

private:
    std::string mText;
};

}  // namespace vellmoor::fuzz
