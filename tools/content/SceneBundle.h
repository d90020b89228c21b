// A scene bundle read back from a package: its template and its files by entry name.
#pragma once

#include "tools/content/Package.h"
#include "tools/content/SceneDocument.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor::content {

struct SceneBundle {
    /// Where a scene's bundle lives in the package: bundles/crimescenes/<name lower-cased>.
    static std::string PathOf(const std::string& sceneName);

    SceneDocument Document;
    std::map<std::string, std::vector<std::uint8_t>> Files;

    /// The bundle of the scene, or nothing with error set when it is missing or broken.
    static std::optional<SceneBundle> Load(const Package& package, const std::string& sceneName, std::string& error);
};

}  // namespace vellmoor::content
