/*
 * Lets a script play a hidden-object level through screen taps and describes the level in the
 * snapshot. The tap commands resolve an item, a free spot of backdrop or a world position to a
 * screen point, using the scene's camera, and hand that point to the harness. The "scene" section
 * reports the level and, for each item in search, how much of its shape is on screen and how much
 * of that the interface covers; "search_list" reports the preview slots. Commands fail with a
 * SimError when no scene is in play, while sections return null.
 */
#include "src/sim/GameplaySim.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "src/gameplay/HOGameBackground.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/UIManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string>
#include <optional>

namespace vellmoor::sim {

using gameplay::HOGameBackground;
using gameplay::HOGameCam;
using gameplay::HOGameHiddenItem;
using gameplay::HOGameSceneManager;
using gameplay::ItemPreviewImage;
using gameplay::ItemsContainer;

namespace {

using nlohmann::json;

// Divisions per side; the border lines are skipped, so at most 23 x 23 = 529 points are tried.
constexpr int BACKDROP_GRID = 24;

// Requires the camera as well as the scene, because the callers go on to convert world positions
// through it without a check of their own.
gameplay::HOGameSceneManager& sceneOrFail() {
    auto* scene = gameplay::HOGameSceneManager::Instance();
    if (scene == nullptr || scene->HogCam() == nullptr) throw engine::SimError("no hidden-object scene in play");
    return *scene;
}

// Within the scene camera's part of the screen: beside it (an ultra-wide screen's side panel)
// a tap reaches no item.
bool onScreen(const gameplay::HOGameSceneManager& scene, engine::Vec2 p) {
    const auto& screen = engine::Screen::Current();
    const engine::Rect view = scene.HogCam()->PixelRect();
    // Lower edges count as inside and upper edges as outside: on a screen 1920 wide, x = 0 passes
    // and x = 1920 does not.
    return p.X >= 0 && p.Y >= 0 && p.X < screen.Width() && p.Y < screen.Height() && p.X >= view.X &&
           p.X < view.XMax() && p.Y >= view.Y && p.Y < view.YMax();
}

engine::Vec2 toScreen(const gameplay::HOGameSceneManager& scene, engine::Vec2 world) {
    return scene.HogCam()->WorldToScreenPoint({world.X, world.Y, 0.0f}).XY();
}

// "#K" names list position K; a malformed one is an error, any other text is an item name.
std::optional<std::size_t> listPosition(const std::string& which) {
    // Empty text also takes the name path, so no error is raised here.
    if (which.empty() || which[0] != '#') return std::nullopt;
    const std::string digits = which.substr(1);
    // Four digits at most keep stoul far from overflow. "#12" gives 12, while "#", "#-1" and
    // "#12345" are rejected. The unsigned char parameter is needed because isdigit is undefined
    // for negative values.
    if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) {
            return std::isdigit(c) != 0;
        })) {
        throw engine::SimError("tap_item: expected #K with K a list position, got " + which);
    }
    return static_cast<std::size_t>(std::stoul(digits));
}

// Finds the item by list position or by name, then taps the screen point of its centre. The
// harness receives a point, not the item, so the checks before it turn a tap that could not reach
// the item into a clear error.
void tapItem(engine::SimHarness& h, const std::string& which) {
    auto& scene = sceneOrFail();
    const auto& items = scene.ActiveItemsInSearch();
    gameplay::HOGameHiddenItem* item = nullptr;
    if (const auto k = listPosition(which)) {
        // Positions count from zero: with five items in search, #4 is the last and #5 fails. The
        // list is read at run time, so the same position may name another item later in the level.
        if (*k >= items.size()) throw engine::SimError("no item in search at " + which);
        item = items[*k];
    } else {
        item = scene.FindItemContainName(which);
        if (item == nullptr) throw engine::SimError("item not in search: " + which);
    }
    const engine::Vec2 p = toScreen(scene, item->CenteredWorldPos().XY());
    if (!onScreen(scene, p)) throw engine::SimError("item not on screen: " + item->ItemName());
    h.Tap(p);
}

// The first point of a grid over the screen where a press would land on the backdrop.
std::optional<engine::Vec2> backdropPoint(engine::World& world,
                                          const gameplay::HOGameSceneManager& scene) {
    const auto* back = scene.Background();
    if (back == nullptr) return std::nullopt;
    const auto* backCollider = back->Owner().GetComponent<engine::PolygonCollider2D>();
    const auto rect = scene.HogCam()->PixelRect();
    for (int j = 1; j < BACKDROP_GRID; ++j) {
        for (int i = 1; i < BACKDROP_GRID; ++i) {
            // For a view 1920 x 1080 at the origin the steps are 80 and 45 pixels, so x runs from
            // 80 to 1840 and the first point tried is (80, 45).
            const engine::Vec2 p{rect.X + rect.Width * i / BACKDROP_GRID, rect.Y + rect.Height * j / BACKDROP_GRID};
            // Compares identity with the backdrop's own collider, so a point where an item's
            // collider is found instead is passed over.
            if (world.GetInput().ColliderAt(p) == backCollider) return p;
        }
    }
    return std::nullopt;
}

// Samples per side of the grid laid over an item's bounding box on screen.
constexpr int SHAPE_GRID = 16;

// Even-odd test: counts the edges crossed by a ray going right from p, an odd count meaning
// inside. For a square from 0 to 10, point (5, 5) crosses only the edge at x = 10 and is inside,
// while (15, 5) crosses none. An empty polygon never enters the loop and gives false.
bool insidePolygon(const std::vector<engine::Vec2>& polygon, engine::Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const engine::Vec2 a = polygon[i], b = polygon[j];
        // The first condition is true only when the edge's ends lie on different sides of p.Y.
        // That excludes horizontal edges, so the division cannot be by zero, and a vertex shared
        // by two edges is not counted twice as the ray passes through it.
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
    }
    return in;
}

// A graphic that catches pointers, as the UI raycast finds them: its rectangle mapped to the
// screen, clipped to its canvas's target rectangle.
struct TapArea final {
    // Takes the graphic's local coordinates to screen pixels; Local is in the former, Target and
    // Bounds in the latter.
    engine::Affine2 Map;
    engine::Rect Local;
    engine::Rect Target;
    // Upright box around the mapped corners, for quick rejection. It is larger than a rotated
    // graphic and is not clipped to Target, so a hit on it still needs Contains.
    engine::Rect Bounds;

    bool Contains(engine::Vec2 p) const {
        return p.X >= Target.X && p.X <= Target.XMax() && p.Y >= Target.Y && p.Y <= Target.YMax() && Map.ContainsMapped(Local, p);
    }
};

// Walked once per snapshot: a raycast per sampled point would walk every canvas each time, and
// wait_until takes a snapshot every frame.
std::vector<TapArea> tapAreas(engine::World& world) {
    std::vector<TapArea> out;
    for (const engine::Canvas* canvas : engine::Canvas::RootsInDrawOrder(world)) {
        const engine::Rect target = canvas->TargetPixelRect();
        engine::CanvasWalker::Walk(*canvas, [&](engine::Graphic& graphic, const engine::Affine2& map, const engine::Rect& rect,
                                                const engine::CanvasWalker::GroupState& state) {
            // Graphics that ignore pointers, themselves or through their group, let a tap through
            // to the scene and must not count as cover.
            if (!graphic.RaycastTarget() || !state.BlocksRaycasts) return;
            // All four corners are mapped because under rotation any of them may be an extreme of
            // the bounds.
            const engine::Vec2 corners[4] = {map.Apply({rect.X, rect.Y}), map.Apply({rect.XMax(), rect.Y}),
                                             map.Apply({rect.X, rect.YMax()}), map.Apply({rect.XMax(), rect.YMax()})};
            out.push_back({map, rect, target, engine::Affine2::Bounds(corners)});
        });
    }
    return out;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    // Boxes that merely touch count as overlapping; this costs a few extra exact tests but drops
    // no area that Contains would accept.
    return a.X <= b.XMax() && b.X <= a.XMax() && a.Y <= b.YMax() && b.Y <= a.YMax();
}

// Where an item's shape lies on the screen: its bounding box, the share of it inside the scene
// camera's rectangle and the share of that part under interface that takes taps. Shares are
// counted on a grid over the box.
void addScreenPlace(json& entry, const gameplay::HOGameSceneManager& scene, const gameplay::HOGameHiddenItem& item, const std::vector<TapArea>& ui) {
    const auto* collider = item.Owner().GetComponent<engine::PolygonCollider2D>();
    // Fewer than three points enclose no area; the entry then lacks "screen_rect", "on_screen" and
    // "covered" altogether.
    if (collider == nullptr || collider->Points().size() < 3) return;
    const engine::Affine2 toWorld = engine::Affine2::LocalToWorld(item.GetTransform());
    std::vector<engine::Vec2> shape;
    // Each point goes from the item's local space to the world, then through the camera to the
    // screen, so the shape follows the current pan and zoom.
    for (const engine::Vec2& p : collider->Points()) shape.push_back(toScreen(scene, toWorld.Apply(p)));
    auto [minX, maxX] = std::minmax_element(shape.begin(), shape.end(), [](auto a, auto b) { return a.X < b.X; });
    auto [minY, maxY] = std::minmax_element(shape.begin(), shape.end(), [](auto a, auto b) { return a.Y < b.Y; });
    const engine::Rect box{minX->X, minY->Y, maxX->X - minX->X, maxY->Y - minY->Y};
    entry["screen_rect"] = {box.X, box.Y, box.Width, box.Height};
    // Holds pointers into ui, which outlives this call; filtering once here saves testing every
    // interface area at every sample.
    std::vector<const TapArea*> near;
    for (const TapArea& area : ui) {
        if (overlaps(area.Bounds, box)) near.push_back(&area);
    }
    // The camera's rectangle within the screen, as onScreen takes it.
    const auto& screen = engine::Screen::Current();
    const engine::Rect view = scene.HogCam()->PixelRect();
    const float x0 = std::max(0.0f, view.X), y0 = std::max(0.0f, view.Y);
    const float x1 = std::min(static_cast<float>(screen.Width()), view.XMax());
    const float y1 = std::min(static_cast<float>(screen.Height()), view.YMax());
    // Shortcut for the common clear case: with no interface near and the whole box in view,
    // sampling is unnecessary. The strict upper comparisons match the half-open edges in onScreen.
    if (near.empty() && box.X >= x0 && box.Y >= y0 && box.XMax() < x1 && box.YMax() < y1) {
        entry["on_screen"] = 1.0;
        entry["covered"] = 0.0;
        return;
    }
    int inside = 0, visible = 0, covered = 0;
    for (int j = 0; j < SHAPE_GRID; ++j) {
        for (int i = 0; i < SHAPE_GRID; ++i) {
            // Samples sit at cell centres: a box at x = 100 and 32 wide is sampled from 101 to 131
            // in steps of 2.
            const engine::Vec2 p{box.X + box.Width * (i + 0.5f) / SHAPE_GRID, box.Y + box.Height * (j + 0.5f) / SHAPE_GRID};
            // Samples in the box but outside the shape are not counted, so the empty corners of an
            // irregular item do not distort the shares.
            if (!insidePolygon(shape, p)) continue;
            ++inside;
            if (p.X < x0 || p.Y < y0 || p.X >= x1 || p.Y >= y1) continue;
            ++visible;
            if (std::any_of(near.begin(), near.end(), [&](const TapArea* a) { return a->Contains(p); })) ++covered;
        }
    }
    // The shares have different bases. With 200 samples inside, 150 visible and 30 covered,
    // "on_screen" is 0.75 and "covered" is 30 / 150 = 0.2. A shape too thin to catch a sample
    // reports 0 for both.
    entry["on_screen"] = inside > 0 ? static_cast<double>(visible) / inside : 0.0;
    entry["covered"] = visible > 0 ? static_cast<double>(covered) / visible : 0.0;
}

// Needs the scene but not its camera: without a camera, the items' screen places and the "camera"
// key are left out and the rest is still reported.
json sceneSection(engine::World& world) {
    auto* scene = gameplay::HOGameSceneManager::Instance();
    if (scene == nullptr) return nullptr;
    const auto row = state::GlobalGameData::LevelDifficulty();
    json out{{"name", row ? row->GetSceneName() : std::string()},
             {"mode", scene->CurModeName()},
             {"width", static_cast<int>(scene->SceneResolution().X)},
             {"height", static_cast<int>(scene->SceneResolution().Y)}};
    auto& inSearch = out["in_search"] = json::array();
    // Gathered once and shared by all items below, as it depends on the interface and not on the
    // item.
    const std::vector<TapArea> ui = scene->HogCam() != nullptr ? tapAreas(world) : std::vector<TapArea>{};
    for (const auto* item : scene->ActiveItemsInSearch()) {
        json entry{{"name", item->ItemName()},
                   {"search_indx", item->SearchIndx()},
                   {"found", item->IsFounded()},
                   {"closed", item->IsClosed()},
                   {"active", item->Owner().ActiveInHierarchy()}};
        if (scene->HogCam() != nullptr) addScreenPlace(entry, *scene, *item, ui);
        inSearch.push_back(std::move(entry));
    }
    const auto& items = scene->ActiveItemsInSearch();
    // A hint is recognised by the item shaking; the first such item in list order is reported, and
    // an empty string stands for none.
    const auto shaken = std::find_if(items.begin(), items.end(), [](const auto* item) { return item->IsShaking(); });
    out["hint_target"] = shaken != items.end() ? (*shaken)->ItemName() : std::string();
    auto& atStart = out["at_start"] = json::array();
    for (const auto& name : scene->ItemNamesAtStart()) atStart.push_back(name);
    // The key exists in this mode alone, and its "item" is null while no bomb item is set.
    if (scene->CurModeName() == "bomb") {
        out["bomb"] = {{"item", scene->BombItem() != nullptr ? json(scene->BombItem()->ItemName()) : json(nullptr)},
                       {"secs_left", scene->CloseWordSec()},
                       {"total", scene->CloseSecTotalDur()}};
    }
    if (const auto* cam = scene->HogCam()) {
        const auto p = cam->GetTransform().LocalPosition();
        out["camera"] = {{"ortho_size", cam->OrthographicSize()}, {"x", p.X}, {"y", p.Y}, {"zoom", scene->CameraZoomValue()}};
    }
    auto& top = out["top_wrong"] = json::array();
    for (const auto& e : scene->TopWrongItemsList()) top.push_back({{"name", e.Name}, {"count", e.WrongCounter}});
    return out;
}

json searchListSection(engine::World&) {
    const auto* list = ui::UIManager::ItemsPreviewContainer();
    if (list == nullptr) return nullptr;
    json out = json::array();
    int slot = 0;
    for (const auto* image : list->Images()) {
        // Slots number the images by position from zero, inactive ones included, so a slot number
        // does not shift when another image is switched off.
        json entry{{"slot", slot++}, {"name", image->ItemName()}, {"active", image->Owner().ActiveSelf()}};
        // Null marks an image that is not a bomb, keeping it apart from a bomb whose progress is
        // 0.
        entry["bomb_progress"] = image->IsBomb() ? json(image->BombProgressValue()) : json(nullptr);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

void GameplaySim::Register(engine::SimRegistry& registry) {
    using P = engine::SimPhase;
    // The validator calls listPosition just for the error it throws on a malformed #K; whether the
    // position exists is checked when the tap runs, against the list of that moment.
    registry.AddCommand("tap_item", {P::DuringPlay, 1, 1, false,
                                     [](const engine::SimArgs& a) { listPosition(a.Text(0)); },
                                     [](engine::SimHarness& h, const engine::SimArgs& a) -> std::optional<json> {
                                         tapItem(h, a.Text(0));
                                         return std::nullopt;
                                     }});
    registry.AddCommand("tap_backdrop", {P::DuringPlay, 0, 0, false, nullptr,
                                         [](engine::SimHarness& h, const engine::SimArgs&) -> std::optional<json> {
                                             auto& scene = sceneOrFail();
                                             const auto p = backdropPoint(h.GetWorld(), scene);
                                             // Reached when the scene has no background or when no
                                             // grid point lands on it.
                                             if (!p) throw engine::SimError("no uncovered backdrop on screen");
                                             h.Tap(*p);
                                             return std::nullopt;
                                         }});
    registry.AddCommand("tap_scene", {P::DuringPlay, 2, 2, false,
                                      [](const engine::SimArgs& a) {
                                          a.Number(0);
                                          a.Number(1);
                                      },
                                      [](engine::SimHarness& h, const engine::SimArgs& a) -> std::optional<json> {
                                          auto& scene = sceneOrFail();
                                          // The arguments are world coordinates, not pixels, so
                                          // the tapped pixel depends on the camera at that moment.
                                          // Unlike tap_item, there is no check that the point is
                                          // on screen.
                                          h.Tap(toScreen(scene, {static_cast<float>(a.Number(0)),
                                                                 static_cast<float>(a.Number(1))}));
                                          return std::nullopt;
                                      }});
    registry.AddSnapshotSection("scene", sceneSection);
    registry.AddSnapshotSection("search_list", searchListSection);
}

}  // namespace vellmoor::sim
