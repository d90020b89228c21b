// Finds a scene bundle by its relative name ("crimescenes/kitchen") among the bundles shipped in
// the package, then in the downloadable-content folder, and hands the caller the scene template
// taken from it by the reader the caller names (content knows bundles, not what a scene is made of).
//
// Rules:
//  - The callback runs exactly once, with the template or with nothing.
//  - With retries, a missing bundle costs three rounds (shipped, then downloadable) with 0.2 s
//    pauses before the callback hears of it; without, one round.
//  - The request runs on a task host, so it outlives the object that made it.
//  - A relative name is outside input (level tables, saved data): every '/'-separated part must
//    be a plain name (IsPlainName) or the request is refused before any path is built.
//  - The template is the bundle's scene, which must carry the asset name (letter case aside);
//    it and the bundle are renamed to the relative name, and the bundle is unloaded.
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Bundle;
}

namespace vellmoor::content {

class SourceLoader final {
public:
    using Callback = std::function<void(std::shared_ptr<const engine::ObjectTemplate>)>;
    using BundleCallback = std::function<void(std::unique_ptr<engine::Bundle>)>;
    /// Builds a scene's template from its bundle, or answers nothing with the reason in error.
    using SceneReader = std::optional<engine::ObjectTemplate> (*)(const engine::Bundle& bundle, std::string& error);

    static constexpr int REPEAT_TRY_CNT = 3;
    static constexpr double RETRY_PAUSE_SECONDS = 0.2;
    static constexpr std::size_t MAX_NAME_LENGTH = 64;

    /// Starts loading; see the rules above.
    static void LoadBundleAsset(std::string url, std::string assetName, bool onErrorRepeatLoad, SceneReader reader,
                                Callback callback);
    /// Letters, digits, '_' and '-' only, 1 to 64 of them.
    static bool IsPlainName(std::string_view name);

private:
    static engine::Task loadBundleAsset(std::string url, std::string assetName, bool onErrorRepeatLoad,
                                        SceneReader reader, Callback callback);
    static engine::Task loadBundleEnumerator(std::string bundleURL, bool onErrorRepeatLoad, BundleCallback callback);
    static engine::Task requestBundle(std::string sourceURL, BundleCallback callback);
};

}  // namespace vellmoor::content
