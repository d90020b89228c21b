// Holds the configuration record (GameConfig.json) to what the game reads of it: every key with
// its type, the cohort variants _B and _C where the game has them, the nested objects of start
// values, interstitial levels and mode times, and the percentages within 0..100.
#pragma once

#include "tools/content/CheckedPackage.h"

namespace vellmoor::content {

class ConfigCheck final {
public:
    ConfigCheck() = delete;

    static void Run(CheckedPackage& package);
};

}  // namespace vellmoor::content
