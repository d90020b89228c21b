/*
 * Reads a scene's zip from the package, keeps its entries by name and parses scene.json into the
 * template. A failure returns nothing and puts the bundle's path before the reason.
 */
#include "tools/content/SceneBundle.h"

#include "engine/text/AsciiCase.h"
#include "tools/content/Archive.h"

namespace vellmoor::content {

std::string SceneBundle::PathOf(const std::string& sceneName) {
    return "bundles/crimescenes/" + engine::ToLowerAscii(sceneName);
}

std::optional<SceneBundle> SceneBundle::Load(const Package& package, const std::string& sceneName, std::string& error) {
    const std::string path = PathOf(sceneName);
    auto bytes = package.Read(path);
    if (!bytes) {
        error = path + ": no such bundle";
        return std::nullopt;
    }
    auto entries = Archive::Read(*bytes, error);
    if (!entries) {
        error = path + ": " + error;
        return std::nullopt;
    }
    if (entries->empty() || entries->front().first != "scene.json") {
        error = path + ": the first entry must be scene.json";
        return std::nullopt;
    }
    SceneBundle bundle;
    // A repeated name keeps its first entry, so the scene.json parsed below is the one just found
    // at the front.
    for (auto& [name, data] : *entries) bundle.Files.emplace(name, std::move(data));
    const auto& text = bundle.Files["scene.json"];
    auto doc = SceneDocument::FromJson(std::string(text.begin(), text.end()), error);
    if (!doc) {
        error = path + ": " + error;
        return std::nullopt;
    }
    // Only the parsed template moves in; the raw scene.json stays in Files.
    bundle.Document = std::move(*doc);
    return bundle;
}

}  // namespace vellmoor::content
