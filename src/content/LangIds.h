// The locale table ("loca/lang_ids"): rows in file order, matched against the device locale.
//
// Matching compares codes without regard to letter case and takes, at the first stage that
// finds one, the first row in file order: (1) language, region and script equal; (2) language
// equal, the row's region empty and script equal; (3) language equal, the row's region and
// script empty; (4) the first row marked default. Nothing when no stage matches.
#pragma once

#include "src/content/DeviceLocaleData.h"
#include "src/content/LangData.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vellmoor::content {

class LangIds final {
public:
    std::vector<LangData> IDS;

    /// The table from its JSON text ({"IDS": [...]}); nothing (and a logged error) when the text
    /// is not a table. Rows that are not objects are skipped.
    static std::optional<LangIds> FromJson(std::string_view text);

    std::optional<LangData> GetLangData(const DeviceLocaleData& localeParams) const;
};

}  // namespace vellmoor::content
