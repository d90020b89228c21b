// Holds the locale table (loca/lang_ids.json) and the string tables it names to what the game
// looks up. The locale table lists languages with plain table names and exactly one default; each
// table is a list of keys given once. Every table holds each key the game shows (LocaKeys, a
// counting key in its plural forms _1, _2 and _3) with exactly the placeholders the game fills
// in, each key the reminder plan names, and each key of the first table with the same
// placeholders as there.
#pragma once

#include "tools/content/CheckedPackage.h"

#include <set>
#include <string>

namespace vellmoor::content {

class TextTablesCheck final {
public:
    TextTablesCheck() = delete;

    static void Run(CheckedPackage& package, const std::set<std::string>& reminderKeys);
};

}  // namespace vellmoor::content
