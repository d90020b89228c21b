/*
 * Resolves a scene name to its template, loading and checking the bundle on the first request and
 * answering later ones from mScenes. Faults go to the package's report and do not stop the
 * remaining checks, so a bundle that loads still yields its template even when it breaks rules.
 * Only a bad name or a failed load gives null.
 */
#include "tools/content/SceneBundleCheck.h"

#include "engine/text/AsciiCase.h"
#include "tools/content/Png.h"
#include "tools/content/SceneBundle.h"
#include "tools/content/SceneRules.h"

#include <set>

namespace vellmoor::content {

const SceneDocument* SceneBundleCheck::Scene(const std::string& file, const std::string& where,
                                             const std::string& name) {
    if (!IsPlainName(name)) {
        mPackage.Fail(file, where + "scene name \"" + name + "\" is not a plain name");
        return nullptr;
    }
    auto it = mScenes.find(engine::ToLowerAscii(name));
    // An empty optional marks a scene that failed to load, so later rows get null without a second
    // report. A name that is not plain is never stored and is reported for each row.
    if (it != mScenes.end()) return it->second ? &*it->second : nullptr;
    std::string error;
    auto bundle = SceneBundle::Load(mPackage.Files(), name, error);
    if (!bundle) {
        mPackage.Fail(file, where + "scene \"" + name + "\": " + error);
        mScenes.emplace(engine::ToLowerAscii(name), std::nullopt);
        return nullptr;
    }
    const std::string path = SceneBundle::PathOf(name);
    const SceneDocument& doc = bundle->Document;
    for (const auto& [entry, bytes] : bundle->Files) {
        if (IsUnsafeEntryName(entry))
            mPackage.Fail(path, "entry \"" + entry + "\" lies outside the bundle");
    }
    std::map<std::string, std::optional<Image>> decoded;
    // Decodes a picture on first request and remembers the outcome, failures included. Null means
    // either that the entry is missing or that it cannot be decoded.
    auto picture = [&](const std::string& entry) -> const Image* {
        auto it = decoded.find(entry);
        if (it == decoded.end()) {
            auto file = bundle->Files.find(entry);
            it = decoded
                     .emplace(entry,
                              file == bundle->Files.end() ? std::nullopt : DecodePng(file->second))
                     .first;
        }
        return it->second ? &*it->second : nullptr;
    };
    for (const std::string& problem : SceneRules::Check(doc, picture)) mPackage.Fail(path, problem);
    if (engine::ToLowerAscii(doc.Name) != engine::ToLowerAscii(name))
        mPackage.Fail(path, "holds the scene \"" + doc.Name + "\", not \"" + name + "\"");
    std::set<std::string> patches;
    for (const SceneSprite& p : doc.PatchItems) patches.insert(p.Name);
    auto sprite = [&](const std::string& entry, const std::string& owner) {
        if (!bundle->Files.count(entry))
            mPackage.Fail(path, owner + ": picture \"" + entry + "\" is not in the bundle");
    };
    sprite(doc.BackdropSprite, "Backdrop");
    if (doc.BackdropPolygon.size() < 3)
        mPackage.Fail(path, "Backdrop: the hit polygon needs 3 or more points");
    for (const SceneHiddenItem& h : doc.HiddenItems) {
        sprite(h.Object.Sprite, h.Object.Name);
        if (h.ItemName.empty()) mPackage.Fail(path, h.Object.Name + ": \"itemName\" is empty");
        if (h.Polygon.size() < 3)
            mPackage.Fail(path, h.Object.Name + ": the hit polygon needs 3 or more points");
        // An empty companion means the item has no patch; any other must name one of the patch
        // items gathered above.
        if (!h.Companion.empty() && !patches.count(h.Companion)) {
            mPackage.Fail(
                path, h.Object.Name + ": companion \"" + h.Companion + "\" is not a patch item");
        }
    }
    for (const SceneSprite& s : doc.PassiveItems) sprite(s.Sprite, s.Name);
    for (const SceneSprite& s : doc.PatchItems) sprite(s.Sprite, s.Name);
    // The move empties what doc refers to, so this has to come last. Map elements stay put as
    // further scenes are added, which keeps returned pointers valid.
    return &*mScenes.emplace(engine::ToLowerAscii(name), std::move(bundle->Document)).first->second;
}

}  // namespace vellmoor::content
