/*
 * Turns a scene template into JSON text and back. Writing goes through polygonJson and spriteJson
 * into an ordered document, so keys come out in the order they are assigned. Reading goes from
 * ParseJson to Reader, which checks a field's type before converting it and keeps the first
 * failure in the caller's error string. Both directions spell out the same keys, so a required
 * field added to one has to be added to the other. Pool picks hidden items by searching their
 * names for the text PoolPattern builds.
 */
#include "tools/content/SceneDocument.h"

#include "engine/text/AsciiCase.h"
#include "tools/content/JsonText.h"

#include <nlohmann/json.hpp>


namespace vellmoor::content {

namespace {

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

// Coordinates are written as whole pixels: the cast drops the fraction, so (12.7, 3.2) becomes
// [12, 3] and does not come back as it was.
ordered polygonJson(const std::vector<Point>& polygon) {
    ordered out = ordered::array();
    for (const Point& p : polygon) out.push_back({static_cast<int>(p.X), static_cast<int>(p.Y)});
    return out;
}

// nameKey is "ObjectName" for hidden items and "Name" for the other lists. A null itemName leaves
// that key out, and so does an empty Picture, which the reader then leaves at "".
ordered spriteJson(const char* nameKey, const std::string* itemName, const SceneSprite& s) {
    ordered o;
    o[nameKey] = s.Name;
    if (itemName) o["itemName"] = *itemName;
    o["Sprite"] = s.Sprite;
    o["Position"] = {s.X, s.Y};
    o["Rotation"] = s.Rotation;
    o["Scale"] = s.Scale;
    o["Order"] = s.Order;
    if (!s.Picture.empty()) o["Picture"] = s.Picture;
    return o;
}

// The checks return false through fail, so callers can chain them with || or && and stop at the
// first bad field. Error refers to the caller's string, which has to outlive the Reader.
struct Reader {
    std::string& Error;

    bool fail(const std::string& what) {
        // Text already present wins, so a general message given after a precise one changes
        // nothing.
        if (Error.empty()) Error = what;
        return false;
    }
    bool string(const json& o, const char* key, std::string& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end() || !it->is_string()) return fail(where + ": \"" + key + "\" must be a string");
        out = it->get<std::string>();
        return true;
    }
    // Integers and fractions both pass is_number and are then converted, so 2.7 read into an int
    // field becomes 2. Ranges are not checked: a SceneWidth of 0 loads.
    template <class T>
    bool number(const json& o, const char* key, T& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end() || !it->is_number()) return fail(where + ": \"" + key + "\" must be a number");
        out = it->get<T>();
        return true;
    }
    // Points are appended as they are checked, so out may hold part of the polygon after a
    // failure; FromJson then drops the whole document. An empty array passes.
    bool polygon(const json& o, const char* key, std::vector<Point>& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end() || !it->is_array()) return fail(where + ": \"" + key + "\" must be an array of points");
        for (const json& p : *it) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                return fail(where + ": \"" + key + "\" holds a point that is not [x, y]");
            }
            out.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        return true;
    }
    bool sprite(const json& o, const char* nameKey, SceneSprite& s, const std::string& where) {
        if (!o.is_object()) return fail(where + " is not an object");
        auto pos = o.find("Position");
        if (pos == o.end() || !pos->is_array() || pos->size() != 2 || !(*pos)[0].is_number() || !(*pos)[1].is_number()) {
            return fail(where + ": \"Position\" must be [x, y]");
        }
        s.X = (*pos)[0].get<int>();
        s.Y = (*pos)[1].get<int>();
        // Picture may be absent, but one that is present must be a string.
        if (auto picture = o.find("Picture"); picture != o.end() && !string(o, "Picture", s.Picture, where)) return false;
        return string(o, nameKey, s.Name, where) && string(o, "Sprite", s.Sprite, where) &&
               number(o, "Rotation", s.Rotation, where) && number(o, "Scale", s.Scale, where) &&
               number(o, "Order", s.Order, where);
    }
};

}  // namespace

// Built in lower case because Pool lowers the names before searching. (false, 2, 1) gives
// "_item01_diff2_layout_1" and (true, 1, 1) gives "_silhouette_1_1".
std::string PoolPattern(bool silhouette, int diff, int layout) {
    return silhouette ? "_silhouette_" + std::to_string(diff) + "_" + std::to_string(layout)
                      : "_item01_diff" + std::to_string(diff) + "_layout_" + std::to_string(layout);
}

// The pointers refer into HiddenItems, so they hold only while this document lives and that vector
// is left unchanged.
std::vector<const SceneHiddenItem*> SceneDocument::Pool(bool silhouette, int diff, int layout) const {
    std::string pattern = PoolPattern(silhouette, diff, layout);
    std::vector<const SceneHiddenItem*> out;
    for (const SceneHiddenItem& item : HiddenItems) {
        if (engine::ToLowerAscii(item.Object.Name).find(pattern) != std::string::npos) out.push_back(&item);
    }
    return out;
}

std::string SceneDocument::ToJson() const {
    ordered doc;
    doc["Format"] = Format;
    doc["Name"] = Name;
    doc["SceneWidth"] = SceneWidth;
    doc["SceneHeight"] = SceneHeight;
    // Pairs that start with a string make a JSON object here, whereas the plain number lists in
    // polygonJson and spriteJson become arrays.
    doc["Backdrop"] = {{"Sprite", BackdropSprite}, {"Polygon", polygonJson(BackdropPolygon)}};
    ordered hidden = ordered::array();
    for (const SceneHiddenItem& h : HiddenItems) {
        ordered item = spriteJson("ObjectName", &h.ItemName, h.Object);
        item["Polygon"] = polygonJson(h.Polygon);
        item["Companion"] = h.Companion;
        item["isClosed"] = h.IsClosed;
        item["standardGroup"] = h.StandardGroup;
        item["bombGroup"] = h.BombGroup;
        item["silhouetteDiff"] = h.SilhouetteDiff;
        item["silhouetteLayout"] = h.SilhouetteLayout;
        hidden.push_back(std::move(item));
    }
    doc["HiddenItems"] = std::move(hidden);
    ordered passive = ordered::array();
    for (const SceneSprite& s : PassiveItems) passive.push_back(spriteJson("Name", nullptr, s));
    doc["PassiveItems"] = std::move(passive);
    ordered patches = ordered::array();
    for (const SceneSprite& s : PatchItems) patches.push_back(spriteJson("Name", nullptr, s));
    doc["PatchItems"] = std::move(patches);
    // dump throws when a string is not valid UTF-8.
    return doc.dump(1) + "\n";
}

std::optional<SceneDocument> SceneDocument::FromJson(const std::string& text, std::string& error) {
    auto parsed = ParseJson(text, error);
    if (!parsed) {
        error = "scene.json: " + error;
        return std::nullopt;
    }
    json& doc = *parsed;
    if (!doc.is_object()) {
        error = "scene.json is not a JSON object";
        return std::nullopt;
    }
    Reader r{error};
    SceneDocument out;
    if (!r.number(doc, "Format", out.Format, "scene") || !r.string(doc, "Name", out.Name, "scene") ||
        !r.number(doc, "SceneWidth", out.SceneWidth, "scene") || !r.number(doc, "SceneHeight", out.SceneHeight, "scene")) {
        return std::nullopt;
    }
    // Tested before the backdrop and the lists, so a file of another format is reported by its
    // number and not by some field in them that differs.
    if (out.Format != FORMAT) {
        error = "scene: unsupported \"Format\" " + std::to_string(out.Format);
        return std::nullopt;
    }
    auto backdrop = doc.find("Backdrop");
    if (backdrop == doc.end() || !backdrop->is_object() || !r.string(*backdrop, "Sprite", out.BackdropSprite, "Backdrop") ||
        !r.polygon(*backdrop, "Polygon", out.BackdropPolygon, "Backdrop")) {
        // Sets the message only when the backdrop is absent or not an object; otherwise string or
        // polygon has already named the bad field.
        r.fail("scene: \"Backdrop\" must be an object with a sprite and a polygon");
        return std::nullopt;
    }
    auto list = [&](const char* key) -> const json* {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) {
            r.fail(std::string("scene: \"") + key + "\" must be an array");
            return nullptr;
        }
        return &*it;
    };
    const json* hidden = list("HiddenItems");
    const json* passive = list("PassiveItems");
    const json* patches = list("PatchItems");
    if (!hidden || !passive || !patches) return std::nullopt;
    for (std::size_t i = 0; i < hidden->size(); ++i) {
        const json& o = (*hidden)[i];
        std::string where = "HiddenItems[" + std::to_string(i) + "]";
        SceneHiddenItem h;
        // Dereferenced only after r.sprite has shown that o is an object; for anything else this
        // is just o.end().
        auto closed = o.is_object() ? o.find("isClosed") : o.end();
        if (!r.sprite(o, "ObjectName", h.Object, where) || !r.string(o, "itemName", h.ItemName, where) ||
            !r.polygon(o, "Polygon", h.Polygon, where) || !r.string(o, "Companion", h.Companion, where) ||
            !r.number(o, "standardGroup", h.StandardGroup, where) || !r.number(o, "bombGroup", h.BombGroup, where) ||
            !r.number(o, "silhouetteDiff", h.SilhouetteDiff, where) ||
            !r.number(o, "silhouetteLayout", h.SilhouetteLayout, where)) {
            return std::nullopt;
        }
        if (closed == o.end() || !closed->is_boolean()) {
            r.fail(where + ": \"isClosed\" must be true or false");
            return std::nullopt;
        }
        h.IsClosed = closed->get<bool>();
        out.HiddenItems.push_back(std::move(h));
    }
    // target points at the vectors of out, so one loop fills both lists; key gives messages their
    // place, such as "PatchItems[3]".
    for (auto [array, target, key] : {std::tuple{passive, &out.PassiveItems, "PassiveItems"},
                                      std::tuple{patches, &out.PatchItems, "PatchItems"}}) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            SceneSprite s;
            if (!r.sprite((*array)[i], "Name", s, std::string(key) + "[" + std::to_string(i) + "]")) return std::nullopt;
            target->push_back(std::move(s));
        }
    }
    return out;
}

}  // namespace vellmoor::content
