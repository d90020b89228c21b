// Loads and checks the scene bundles the level tables name, each once however many rows name it:
// the bundle opens and holds the scene it is named after, its entries stay inside it, every
// sprite's picture is in it, the hit polygons and companions are sound, and the scene keeps the
// layout rules (SceneRules). A fault is reported against the row that first named the scene and
// against the bundle.
#pragma once

#include "tools/content/CheckedPackage.h"
#include "tools/content/SceneDocument.h"

#include <map>
#include <optional>
#include <string>

namespace vellmoor::content {

class SceneBundleCheck final {
public:
    explicit SceneBundleCheck(CheckedPackage& package) : mPackage(package) {}

    /// The scene's template, loaded and checked on first use; nothing when it cannot be, the
    /// fault reported against file and where (e.g. "row 3 (level 3): ").
    const SceneDocument* Scene(const std::string& file, const std::string& where,
                               const std::string& name);

private:
    CheckedPackage& mPackage;
    std::map<std::string, std::optional<SceneDocument>> mScenes;  // by lower-cased name
};

}  // namespace vellmoor::content
