/*
 * Turns a bundle's scene.json into a tree of object templates: a root with the camera, the
 * backdrop, and then the hidden, passive and patch items. Read fetches the bytes, ReadText parses
 * them, and readScene checks each field it uses while building the tree. The helpers throw on the
 * first bad value, and ReadText turns that into an error text and nullopt, so a caller gets a
 * whole scene or none. Components are stored as functions that run later on a real object; they
 * hold copies of their data, so the JSON can be freed once reading ends.
 */
#include "src/gameplay/SceneTemplateReader.h"

#include "engine/core/GameObject.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Bundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "src/gameplay/HOGameBackground.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameHiddenItemPatch.h"
#include "src/gameplay/HOGamePassiveItem.h"
#include "src/gameplay/HOGameSceneManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vellmoor::gameplay {

namespace {

using nlohmann::json;

// Thrown by the helpers below for refused content and caught in ReadText, where its message
// becomes the caller's error text. Other standard exceptions, such as a failed allocation, are not
// caught there.
struct BadScene final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One below the default Order of 0, so an item without an Order sorts apart from the backdrop. An
// item may still ask for -1 or lower, as intField accepts negative values.
constexpr int BACKDROP_ORDER = -1;

// The result points into the parsed document and is valid only while that document lives. A value
// that is not an object has no keys, so it too is reported as a missing field.
const json& field(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw BadScene(std::string("missing field ") + key);
    return *it;
}

// Being optional excuses only an absent key: a present value of another type is refused either
// way. An absent optional field gives an empty string.
std::string stringField(const json& object, const char* key, bool required = true) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) throw BadScene(std::string("missing field ") + key);
        return {};
    }
    if (!it->is_string()) throw BadScene(std::string(key) + " is not a string");
    return it->get<std::string>();
}

// The fallback is returned without a range check, so callers must pass one that suits them. A key
// that is present but null is refused, not replaced by the fallback.
double numberField(const json& object, const char* key, double fallback, double lo, double hi) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw BadScene(std::string(key) + " is not a number");
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) throw BadScene(std::string(key) + " is out of range");
    return v;
}

// The limits keep the value inside a 32-bit int, so the cast is well defined. Fractions are cut
// towards zero: 2.7 gives 2 and -1.5 gives -1.
int intField(const json& object, const char* key, int fallback) {
    return static_cast<int>(numberField(object, key, fallback, -1e9, 1e9));
}

bool boolField(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) throw BadScene(std::string(key) + " is not a boolean");
    return it->get<bool>();
}

// Exactly two numbers are accepted. The limits are tested on the doubles, before they are narrowed
// to float.
engine::Vec2 point(const json& value, const char* what) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw BadScene(std::string(what) + " is not a point [x, y]");
    }
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) {
        throw BadScene(std::string(what) + " is out of range");
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::vector<engine::Vec2> polygon(const json& object) {
    const json& list = field(object, "Polygon");
    // The size is checked before the reserve, so an oversized list in the file cannot cause a
    // large allocation. The number in the message is written out by hand and has to change
    // together with the constant.
    if (!list.is_array() || list.size() > SceneTemplateReader::MAX_POLYGON_POINTS) {
        throw BadScene("Polygon is not a list of at most 256 points");
    }
    std::vector<engine::Vec2> points;
    points.reserve(list.size());
    for (const json& p : list) points.push_back(point(p, "a polygon corner"));
    return points;
}

// Pictures are shared between objects that name the same entry.
class Pictures final {
public:
    // Keeps a reference, so the source must outlive this object; in readScene it does, being the
    // caller's argument.
    explicit Pictures(const SceneTemplateReader::PictureSource& source) : mSource(source) {}

    // The first request for an entry loads it and later ones return the same sprite, so ten items
    // naming one picture cost one load. A failure throws and ends the whole read, so there is no
    // failed entry to remember.
    std::shared_ptr<const engine::Sprite> Get(const std::string& entry) {
        auto it = mSprites.find(entry);
        if (it != mSprites.end()) return it->second;
        auto bytes = mSource(entry);
        if (!bytes) throw BadScene("missing picture " + entry);
        // Tested before the texture is made, so a file of another kind is reported here with its
        // entry name.
        if (!engine::Texture::ReadPngSize(*bytes)) throw BadScene("not a PNG picture: " + entry);
        // The bytes are moved into the texture and must not be used after this line.
        auto texture = engine::Texture::FromEncoded(entry, std::move(*bytes));
        auto sprite = engine::Sprite::Create(texture, {}, {0.0f, 0.0f}, entry);
        mSprites.emplace(entry, sprite);
        return sprite;
    }

private:
    const SceneTemplateReader::PictureSource& mSource;
    std::map<std::string, std::shared_ptr<const engine::Sprite>> mSprites;
};

// Name, picture, placement and order: what every scene object has.
engine::ObjectTemplate placed(const json& object, const char* nameKey, Pictures& pictures, int& order) {
    if (!object.is_object()) throw BadScene("a scene object is not an object");
    engine::ObjectTemplate t;
    t.Name = stringField(object, nameKey);
    const auto position = point(field(object, "Position"), "Position");
    t.LocalPosition = {position.X, position.Y, 0.0f};
    t.LocalRotation = static_cast<float>(numberField(object, "Rotation", 0.0, -3600.0, 3600.0));
    // The lower limit of 0.001 rules out zero and negative scales, so an object can be neither
    // flattened nor mirrored through this field. One value serves both x and y.
    const auto scale = static_cast<float>(numberField(object, "Scale", 1.0, 1e-3, 1e3));
    t.LocalScale = {scale, scale, 1.0f};
    order = intField(object, "Order", 0);
    auto sprite = pictures.Get(stringField(object, "Sprite"));
    const int sortingOrder = order;
    // The function holds a shared pointer to the sprite, which keeps the picture alive after the
    // Pictures cache is gone.
    t.Components.emplace_back([sprite, sortingOrder](engine::GameObject& o) {
        auto& renderer = o.AddComponent<engine::SpriteRenderer>(sprite);
        renderer.SetSortingOrder(sortingOrder);
    });
    return t;
}

const json& list(const json& scene, const char* key) {
    // Static because a reference is returned: a local array would be gone by the time the caller
    // loops over it. An absent key thus means no objects of that kind.
    static const json EMPTY = json::array();
    auto it = scene.find(key);
    if (it == scene.end()) return EMPTY;
    if (!it->is_array() || it->size() > SceneTemplateReader::MAX_ITEMS) {
        throw BadScene(std::string(key) + " is not a list of at most 1024 objects");
    }
    return *it;
}

engine::ObjectTemplate readScene(const json& scene, const SceneTemplateReader::PictureSource& source) {
    if (!scene.is_object()) throw BadScene("scene.json is not an object");
    const json& format = field(scene, "Format");
    // Tested before the other fields, so a scene in another format is reported as such and not as
    // one with missing fields. The value must be a JSON integer; one written with a decimal point,
    // such as 1.0, is refused.
    if (!format.is_number_integer() || format.get<long long>() != SceneTemplateReader::FORMAT) {
        throw BadScene("unsupported Format");
    }
    // An absent side counts as 512, and a fraction is dropped, so 800.5 becomes 800. As the lower
    // limit is 1, the result cannot become zero.
    const int width = static_cast<int>(numberField(scene, "SceneWidth", 512, 1, SceneTemplateReader::MAX_SCENE_SIDE));
    const int height = static_cast<int>(numberField(scene, "SceneHeight", 512, 1, SceneTemplateReader::MAX_SCENE_SIDE));
    Pictures pictures(source);

    engine::ObjectTemplate root;
    root.Name = stringField(scene, "Name");
    root.Components.emplace_back(
        [width, height](engine::GameObject& o) { o.AddComponent<HOGameSceneManager>().SetSceneSize(width, height); });

    engine::ObjectTemplate camera;
    camera.Name = std::string(SceneTemplateReader::CAMERA_OBJECT);
    // The camera sits at the middle of the picture with half its height as orthographic size: a
    // scene of 800 by 600 puts it at 400, 300 with size 300, which covers the full height.
    camera.LocalPosition = {width * 0.5f, height * 0.5f, -10.0f};
    camera.Components.emplace_back([height](engine::GameObject& o) {
        o.AddComponent<engine::Camera>().SetOrthographicSize(height * 0.5f);
    });
    root.Children.push_back(std::move(camera));

    const json& backdrop = field(scene, "Backdrop");
    if (!backdrop.is_object()) throw BadScene("Backdrop is not an object");
    engine::ObjectTemplate back;
    back.Name = "Backdrop";
    auto backSprite = pictures.Get(stringField(backdrop, "Sprite"));
    auto backPolygon = polygon(backdrop);
    // Sprite and polygon are captured by value, because the function runs after readScene has
    // returned.
    back.Components.emplace_back([backSprite, backPolygon](engine::GameObject& o) {
        o.AddComponent<engine::SpriteRenderer>(backSprite).SetSortingOrder(BACKDROP_ORDER);
        o.AddComponent<engine::PolygonCollider2D>(backPolygon);
        o.AddComponent<HOGameBackground>();
    });
    root.Children.push_back(std::move(back));

    int order = 0;
    for (const json& item : list(scene, "HiddenItems")) {
        auto t = placed(item, "ObjectName", pictures, order);
        HOGameHiddenItem::Data data;
        data.ItemName = stringField(item, "itemName");
        // An absent number becomes -1, which keeps it apart from a real 0; a -1 written in the
        // file looks the same as an absent field.
        data.StandardGroup = intField(item, "standardGroup", -1);
        data.BombGroup = intField(item, "bombGroup", -1);
        data.SilhouetteDiff = intField(item, "silhouetteDiff", -1);
        data.SilhouetteLayout = intField(item, "silhouetteLayout", -1);
        data.IsClosed = boolField(item, "isClosed");
        // The one text field of a hidden item that may be left out; it is then empty.
        data.Companion = stringField(item, "Companion", false);
        auto points = polygon(item);
        t.Components.emplace_back([data, points](engine::GameObject& o) {
            o.AddComponent<engine::PolygonCollider2D>(points);
            o.AddComponent<HOGameHiddenItem>(data);
        });
        root.Children.push_back(std::move(t));
    }
    // Passive and patch items are named by "Name", not "ObjectName", and have no polygon read, so
    // unlike hidden items they get no collider here.
    for (const json& item : list(scene, "PassiveItems")) {
        auto t = placed(item, "Name", pictures, order);
        t.Components.emplace_back([](engine::GameObject& o) { o.AddComponent<HOGamePassiveItem>(); });
        root.Children.push_back(std::move(t));
    }
    for (const json& item : list(scene, "PatchItems")) {
        auto t = placed(item, "Name", pictures, order);
        t.Components.emplace_back([](engine::GameObject& o) { o.AddComponent<HOGameHiddenItemPatch>(); });
        root.Children.push_back(std::move(t));
    }
    return root;
}

}  // namespace

std::optional<engine::ObjectTemplate> SceneTemplateReader::Read(const engine::Bundle& bundle, std::string& error) {
    // Read as bytes: a copy as a string would double what a large scene.json costs.
    const auto bytes = bundle.LoadBytes(engine::Bundle::SCENE_ENTRY);
    if (!bytes) {
        error = "no readable scene.json";
        return std::nullopt;
    }
    // The view points into bytes, which stays alive until ReadText returns. The bundle is captured
    // by reference, which holds because pictures are loaded during this call and not later.
    return ReadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                    [&bundle](const std::string& entry) { return bundle.LoadBytes(entry); }, error);
}

std::optional<engine::ObjectTemplate> SceneTemplateReader::ReadText(std::string_view sceneJson,
                                                                    const PictureSource& pictures,
                                                                    std::string& error) {
    // The error text is written only on failure; after a successful read it still holds whatever
    // the caller put there.
    const std::optional<json> parsed = engine::ParseBoundedJson(sceneJson, "scene.json");
    if (!parsed) {
        error = "scene.json is not JSON or is too large";
        return std::nullopt;
    }
    const json& scene = *parsed;
    try {
        return readScene(scene, pictures);
    } catch (const BadScene& e) {
        error = e.what();
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace vellmoor::gameplay
