// `vellmoor-content check`: validates a package (the assets/ folder or a packed vellmoor.pak)
// against what the game requires of its data, one check per part of it in turn: the names of the
// package's entries, the configuration record (ConfigCheck), the level windows and the base table
// with the scenes they name (LevelTablesCheck, SceneBundleCheck), the shop catalogue (ShopCheck),
// the reminder plan (ReminderPlanCheck), and the locale and string tables (TextTablesCheck).
//
// Every fault is one line naming the file and, where there is one, the row.
#pragma once

#include "tools/content/Package.h"

#include <string>
#include <vector>

namespace vellmoor::content {

class PackageChecker final {
public:
    explicit PackageChecker(const Package& package) : mPackage(package) {}

    /// Every fault found, one line each; empty when the package is sound.
    std::vector<std::string> Run();

private:
    const Package& mPackage;
};

}  // namespace vellmoor::content
