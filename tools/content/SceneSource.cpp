/*
 * Reads the hand-over data for building a scene, the room description and the item catalogue, from
 * JSON text. Both FromJson functions parse, check and copy field by field, and give up at the
 * first error. Most room settings are optional and keep the default of their struct when the key
 * is absent, while names, rectangles, light positions and furniture kinds are required. The
 * helpers report a bad field without its place, which the callers add for lights and furniture.
 */
#include "tools/content/SceneSource.h"

#include "tools/content/JsonText.h"

#include <nlohmann/json.hpp>

namespace vellmoor::content {

namespace {

using json = nlohmann::json;

// An absent key succeeds and leaves out as it was. Only the leading '#' and a length of at least 7
// are checked here; the digits go to ParseColor as they stand.
bool readColor(const json& o, const char* key, Rgba& out, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_string() || it->get<std::string>().size() < 7 || it->get<std::string>()[0] != '#') {
        error = std::string("\"") + key + "\" must be a colour \"#rrggbb\"";
        return false;
    }
    out = ParseColor(it->get<std::string>().c_str());
    return true;
}

// As with colours, an absent key keeps the value already in out, so the struct's initial values
// act as the defaults.
template <class T>
bool readNumber(const json& o, const char* key, T& out, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = it->get<T>();
    return true;
}

// Unlike the other readers, this one requires its key. The position may be negative, but a width
// or height of zero or less is refused, after the outputs have been written.
bool readRect(const json& o, float& x, float& y, float& w, float& h, std::string& error) {
    auto it = o.find("Rect");
    if (it == o.end() || !it->is_array() || it->size() != 4) {
        error = "\"Rect\" must be [x, y, w, h]";
        return false;
    }
    for (const json& v : *it) {
        if (!v.is_number()) {
            error = "\"Rect\" must hold numbers";
            return false;
        }
    }
    x = (*it)[0].get<float>();
    y = (*it)[1].get<float>();
    w = (*it)[2].get<float>();
    h = (*it)[3].get<float>();
    if (w <= 0 || h <= 0) {
        error = "\"Rect\" must have a positive size";
        return false;
    }
    return true;
}

// Lenient by design of its checks: a missing or mistyped list gives an empty result, and entries
// that are not strings are passed over, so ["red", 3, "blue"] yields "red" and "blue".
std::vector<std::string> strings(const json& o, const char* key) {
    std::vector<std::string> out;
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return out;
    for (const json& v : *it) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

}  // namespace

std::optional<SceneSource> SceneSource::FromJson(const std::string& text, std::string& error) {
    auto parsed = ParseJson(text, error);
    if (!parsed) return std::nullopt;
    json& doc = *parsed;
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SceneSource s;
    auto name = doc.find("Name");
    if (name == doc.end() || !name->is_string() || name->get<std::string>().empty()) {
        error = "\"Name\" must be a non-empty string";
        return std::nullopt;
    }
    s.Name = name->get<std::string>();
    // Compares against ASCII ranges, so the result does not depend on the locale: "Living_Room2"
    // passes, while a space, a dash or an accented letter is refused.
    for (char c : s.Name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) {
            error = "\"Name\" may hold only letters, digits and '_'";
            return std::nullopt;
        }
    }
    if (!readNumber(doc, "Width", s.Width, error) || !readNumber(doc, "Height", s.Height, error) ||
        !readNumber(doc, "FloorLine", s.FloorLine, error) || !readNumber(doc, "Ambient", s.Ambient, error) ||
        !readColor(doc, "WallColor", s.WallColor, error) || !readColor(doc, "WallAccent", s.WallAccent, error) ||
        !readColor(doc, "FloorColor", s.FloorColor, error) || !readColor(doc, "FloorAccent", s.FloorAccent, error)) {
        return std::nullopt;
    }
    // Runs after the reads, so the defaults are held to the same range. The lower bound also makes
    // the next test satisfiable: at Height 256, FloorLine may be 64..192.
    if (s.Width < 256 || s.Height < 256 || s.Width > 4096 || s.Height > 4096) {
        error = "\"Width\" and \"Height\" must lie in 256..4096";
        return std::nullopt;
    }
    if (s.FloorLine < 64 || s.FloorLine > s.Height - 64) {
        error = "\"FloorLine\" must leave room for the wall and the floor";
        return std::nullopt;
    }
    // A pattern of the wrong type is ignored and the default stays, unlike a number or colour of
    // the wrong type, which is an error.
    if (auto it = doc.find("WallPattern"); it != doc.end() && it->is_string()) s.WallPattern = it->get<std::string>();
    if (auto it = doc.find("FloorPattern"); it != doc.end() && it->is_string()) s.FloorPattern = it->get<std::string>();
    s.Tags = strings(doc, "Tags");
    if (auto it = doc.find("Lights"); it != doc.end() && it->is_array()) {
        for (const json& l : *it) {
            LightSpec light;
            // Calling find before the is_object test is fine, since on a value that is not an
            // object it returns end().
            auto at = l.find("At");
            if (!l.is_object() || at == l.end() || !at->is_array() || at->size() != 2 || !(*at)[0].is_number() ||
                !(*at)[1].is_number()) {
                error = "Lights: \"At\" must be [x, y]";
                return std::nullopt;
            }
            light.X = (*at)[0].get<float>();
            light.Y = (*at)[1].get<float>();
            if (!readNumber(l, "Radius", light.Radius, error) || !readNumber(l, "Strength", light.Strength, error) ||
                !readColor(l, "Color", light.Color, error)) {
                // readNumber and readColor name only the key, so the section is put in front.
                error = "Lights: " + error;
                return std::nullopt;
            }
            s.Lights.push_back(light);
        }
    }
    if (auto it = doc.find("Furniture"); it != doc.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& f = (*it)[i];
            FurnitureSpec piece;
            std::string where = "Furniture[" + std::to_string(i) + "]: ";
            // The order of the tests matters: operator[] on a const object requires the key to
            // exist, so contains has to come first.
            if (!f.is_object() || !f.contains("Kind") || !f["Kind"].is_string()) {
                error = where + "\"Kind\" must be a string";
                return std::nullopt;
            }
            piece.Kind = f["Kind"].get<std::string>();
            // readRect, readColor and readNumber fill error on failure; where then adds the index,
            // as in "Furniture[2]: ".
            if (!readRect(f, piece.X, piece.Y, piece.W, piece.H, error) || !readColor(f, "Color", piece.Color, error) ||
                !readColor(f, "Accent", piece.Accent, error) || !readNumber(f, "Shelves", piece.Shelves, error)) {
                error = where + error;
                return std::nullopt;
            }
            s.Furniture.push_back(piece);
        }
    }
    return s;
}

std::optional<Catalogue> Catalogue::FromJson(const std::string& text, std::string& error) {
    auto parsed = ParseJson(text, error);
    if (!parsed) return std::nullopt;
    json& doc = *parsed;
    // doc is not const, so operator[] on a missing key would insert a null; contains prevents
    // that.
    if (!doc.is_object() || !doc.contains("Items") || !doc["Items"].is_array()) {
        error = "the catalogue must be an object with an \"Items\" array";
        return std::nullopt;
    }
    Catalogue c;
    // One malformed item rejects the whole catalogue, but its Tags may be absent or mistyped and
    // then come out empty.
    for (const json& item : doc["Items"]) {
        if (!item.is_object() || !item.contains("Name") || !item["Name"].is_string() || !item.contains("Emoji") ||
            !item["Emoji"].is_string()) {
            error = "every catalogue item needs a \"Name\" and an \"Emoji\"";
            return std::nullopt;
        }
        c.Items.push_back({item["Name"].get<std::string>(), item["Emoji"].get<std::string>(), strings(item, "Tags")});
    }
    // Clutter is optional; without it the list is empty.
    c.Clutter = strings(doc, "Clutter");
    return c;
}

}  // namespace vellmoor::content
