/*
 * Hands one CheckedPackage to the checks in turn and returns the problems it has gathered; a fault
 * in one part does not end the run early.
 */
#include "tools/content/PackageChecker.h"

#include "tools/content/CheckedPackage.h"
#include "tools/content/ConfigCheck.h"
#include "tools/content/LevelTablesCheck.h"
#include "tools/content/ReminderPlanCheck.h"
#include "tools/content/SceneBundleCheck.h"
#include "tools/content/ShopCheck.h"
#include "tools/content/TextTablesCheck.h"

namespace vellmoor::content {

std::vector<std::string> PackageChecker::Run() {
    CheckedPackage package(mPackage);
    for (const std::string& name : mPackage.EntryNames()) {
        if (IsUnsafeEntryName(name))
            package.Fail(mPackage.Location(), "entry \"" + name + "\" lies outside the package");
    }
    ConfigCheck::Run(package);
    SceneBundleCheck scenes(package);
    LevelTablesCheck::Run(package, scenes);
    ShopCheck::Run(package);
    // The plan must be read before the text tables, whose check is given the string-table keys
    // collected here.
    const std::set<std::string> reminderKeys = ReminderPlanCheck::Run(package);
    TextTablesCheck::Run(package, reminderKeys);
    return package.Problems();
}

}  // namespace vellmoor::content
