/*
 * Fetches a scene bundle through a chain of three coroutines and turns it into a shared template.
 * LoadBundleAsset vets the name and starts loadBundleAsset, which awaits loadBundleEnumerator for
 * the search and its retries, which in turn awaits requestBundle for one path. Each bundle travels
 * back up through a callback that moves it into a local of the awaiting coroutine, so an empty
 * pointer means failure at each level. The class keeps no state: all of it lives in the coroutine
 * frames.
 */
#include "src/content/SourceLoader.h"

#include "engine/core/World.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundleLoader.h"
#include "engine/log/Log.h"
#include "engine/task/TaskHost.h"
#include "src/content/FileUtils.h"

#include <algorithm>
#include <cctype>

namespace vellmoor::content {

namespace {

// Sizes are compared first because std::equal reads as many characters from b as a holds. The
// lambda takes unsigned char since std::tolower is undefined for negative values.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Checks one part per turn: "crimescenes/kitchen" is cut at index 11, "crimescenes" passes, 12
// characters are dropped and "kitchen" is the last part. Empty parts fail, so "/a", "a//b" and
// "a/" are refused, and so is "..", as a dot is not a plain character.
bool plainRelativeName(std::string_view url) {
    while (true) {
        const auto slash = url.find('/');
        if (!SourceLoader::IsPlainName(url.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        url.remove_prefix(slash + 1);
    }
}

}  // namespace

bool SourceLoader::IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= MAX_NAME_LENGTH && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
}

void SourceLoader::LoadBundleAsset(std::string url, std::string assetName, bool onErrorRepeatLoad, SceneReader reader,
                                   Callback callback) {
    // A refusal calls back before this function returns, so a caller must be ready for the
    // callback during its own call.
    if (!plainRelativeName(url)) {
        engine::Log::Error("[SourceLoader] refused bundle name \"{}\": not a plain name", url);
        if (callback) callback(nullptr);
        return;
    }
    auto& world = engine::World::Current();
    engine::TaskHost::Run(world, "SourceLoader",
                          loadBundleAsset(std::move(url), std::move(assetName), onErrorRepeatLoad, reader, std::move(callback)));
}

engine::Task SourceLoader::loadBundleAsset(std::string url, std::string assetName, bool onErrorRepeatLoad,
                                           SceneReader reader, Callback callback) {
    std::unique_ptr<engine::Bundle> bundle;
    co_await loadBundleEnumerator(url, onErrorRepeatLoad, [&bundle](std::unique_ptr<engine::Bundle> b) {
        bundle = std::move(b);
    });
    if (!bundle) {
        engine::Log::Error("Error loading asset bundle: {}", url);
        if (callback) callback(nullptr);
        co_return;
    }
    engine::Log::Info("[bundle loaded] {}", url);
    bundle->SetName(url);
    std::string error;
    // The reader needs the loaded bundle, so it runs before Unload.
    auto scene = reader(*bundle, error);
    bundle->Unload();
    // A wrong scene is dropped here so that it shares the failure path below with a reader that
    // found nothing; the error text tells the two apart.
    if (scene && !sameIgnoringCase(scene->Name, assetName)) {
        error = "holds the scene \"" + scene->Name + "\", not \"" + assetName + "\"";
        scene.reset();
    }
    if (!scene) {
        engine::Log::Error("[SourceLoader] bundle {} yields no scene: {}", url, error);
        if (callback) callback(nullptr);
        co_return;
    }
    // Renaming waits until after the check above, which needs the name the scene had in the
    // bundle.
    scene->Name = url;
    if (callback) callback(std::make_shared<const engine::ObjectTemplate>(std::move(*scene)));
}

engine::Task SourceLoader::loadBundleEnumerator(std::string bundleURL, bool onErrorRepeatLoad, BundleCallback callback) {
    int tries = onErrorRepeatLoad ? REPEAT_TRY_CNT : 1;
    bool loadSuccess = false;
    while (tries > 0) {
        // Declared inside the loop so that each round starts with no bundle.
        std::unique_ptr<engine::Bundle> found;
        const std::string shipped = FileUtils::GetLocalPathBundles() + bundleURL;
        co_await requestBundle(shipped, [&found](std::unique_ptr<engine::Bundle> b) { found = std::move(b); });
        if (found) {
            loadSuccess = true;
            engine::Log::Info("[Bundle loaded streamingAssets:]{}", shipped);
        } else {
            engine::Log::Info("[Bundle not loaded streamingAssets:]{}", shipped);
            const std::string dlc = FileUtils::GetDLCPathBundles() + bundleURL;
            co_await requestBundle(dlc, [&found](std::unique_ptr<engine::Bundle> b) { found = std::move(b); });
            if (found) loadSuccess = true;
            engine::Log::Info("[Bundle loaded dlc:]{}", dlc);
        }
        engine::Log::Info("!!![LoadBundleResult]{} : success:{}; tries left:{}", bundleURL,
                          loadSuccess ? "True" : "False", tries);
        if (loadSuccess) {
            callback(std::move(found));
            co_return;
        }
        // The pause follows each failed round, the last one included: with retries a missing
        // bundle costs 3 x 0.2 = 0.6 s of pauses, without them 0.2 s.
        co_await engine::WaitSeconds{RETRY_PAUSE_SECONDS};
        tries -= 1;
    }
    callback(nullptr);
}

engine::Task SourceLoader::requestBundle(std::string sourceURL, BundleCallback callback) {
    const engine::BundleLoader loader;
    while (!loader.IsReady()) co_await engine::NextFrame{};
    // The request is a local owned here, so it is released however the task ends.
    auto request = loader.Load(sourceURL);
    while (!request->IsDone()) co_await engine::NextFrame{};
    if (!request->Error().empty()) {
        engine::Log::Warning("bundle sourceURL = {}; error = {}", sourceURL, request->Error());
        callback(nullptr);
        co_return;
    }
    // Ownership of the bundle passes to the callback here, before the request is released.
    callback(request->TakeBundle());
}

}  // namespace vellmoor::content
