// One row of the locale table (JSON keys language_code, region_code, script_code,
// localization_file, is_default, tos): which device locales it serves, the string-table file they
// load, whether it is the fallback row and whether the terms-of-service consent applies.
#pragma once

#include <string>

namespace vellmoor::content {

struct LangData final {
    std::string LanguageCode;
    /// "" = any region.
    std::string RegionCode;
    /// "" = no script.
    std::string ScriptCode;
    /// The string table under "loca/".
    std::string LocalizationFile;
    int IsDefault = 0;
    int Tos = 0;
};

}  // namespace vellmoor::content
