// Holds every string table of the locale table to the keys the game looks up (LocaKeys): each
// key, or each of the plural forms _1, _2 and _3 of a stem, is in every table, its text carrying
// "{0}" exactly when the game fills one in. The tables' own shape and the locale table are
// checked by PackageChecker, which runs this check too.
#pragma once

#include "tools/content/Package.h"

#include <string>
#include <vector>

namespace vellmoor::content {

class GameTextKeysCheck final {
public:
    GameTextKeysCheck() = delete;

    /// Every fault, one line each naming the table's file.
    static std::vector<std::string> Run(const Package& package);
};

}  // namespace vellmoor::content
