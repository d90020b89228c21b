// The two places scene bundles are looked for, as URLs to which a bundle's relative name is
// appended: the package's assets/bundles/ folder, then the downloadable-content folder in the
// application's data folder (created on first use).
#pragma once

#include <string>

namespace vellmoor::content {

class FileUtils final {
public:
    /// "jar:file://" + the package location + "!/assets/bundles/".
    static std::string GetLocalPathBundles();
    /// "file://" + GetDLCPath() + "bundles/"; creates the folder when missing.
    static std::string GetDLCPathBundles();
    /// The data folder + "/vellmoor_corvand_dlc/".
    static std::string GetDLCPath();
};

}  // namespace vellmoor::content
