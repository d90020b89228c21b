/*
 * Keeps commands in a map and snapshot sections in a vector, both looked up by name and both
 * overwritten by a later registration.
 */
#include "engine/backend/headless/SimRegistry.h"

#include <algorithm>

namespace engine {

void SimRegistry::AddCommand(std::string name, SimCommandSpec spec) { mCommands[std::move(name)] = std::move(spec); }

const SimCommandSpec* SimRegistry::FindCommand(std::string_view name) const {
    auto it = mCommands.find(name);
    return it == mCommands.end() ? nullptr : &it->second;
}

void SimRegistry::AddSnapshotSection(std::string name, Section section) {
    auto it = std::find_if(mSections.begin(), mSections.end(), [&](const auto& s) { return s.first == name; });
    if (it != mSections.end()) {
        // Replaced in place, so the section keeps the position of its first registration.
        it->second = std::move(section);
    } else {
        mSections.emplace_back(std::move(name), std::move(section));
    }
}

}  // namespace engine
