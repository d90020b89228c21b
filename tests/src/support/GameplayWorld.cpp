/*
 * Builds a playable hidden-object world in a temporary folder and drives it by frames and touches.
 * The free functions make the content: a scene description becomes JSON, pictures and a zip held
 * in memory, which a test then writes as a shipped or downloaded bundle. The world is put together
 * by build, both at construction and on Relaunch, and the folder outlives each relaunch. A test
 * writes its bundles first, then calls StartLevel, which composes the level if needed, and only
 * then taps items, since taps need the camera and the loaded scene.
 */
#include "tests/src/support/GameplayWorld.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/analytics/GameDataAnalytics.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/SceneShifter.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/StateTestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <stdexcept>

namespace vellmoor::test {

namespace {

std::filesystem::path freshFolder() {
    // The process id keeps test processes running at once apart, and the counter keeps worlds
    // within one process apart. A folder left by an earlier process with the same id is cleared
    // below.
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                fmt::format("vellmoor_gameplay_{}_{}", static_cast<long>(::getpid()), counter++);
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Corners run around the rectangle from the local origin: a 40 by 40 size gives (0,0), (40,0),
// (40,40), (0,40).
nlohmann::json rectPolygon(engine::Vec2 size) {
    return nlohmann::json::array({{0, 0}, {size.X, 0}, {size.X, size.Y}, {0, size.Y}});
}

}  // namespace

SceneItemSpec itemAt(std::string objectName, std::string itemName, engine::Vec2 position) {
    SceneItemSpec item;
    item.ObjectName = std::move(objectName);
    item.ItemName = std::move(itemName);
    item.Position = position;
    return item;
}

SceneSpec DefaultScene() {
    SceneSpec spec;
    const char* names[] = {"a", "b", "c", "d", "e"};
    // Items a to e stand in one row at y 200, with x at 100, 260, 420, 580 and 740, so their
    // 40-wide boxes never overlap and a tap on one cannot land on another.
    for (int i = 0; i < 5; ++i) {
        spec.Items.push_back(itemAt(fmt::format("testroom_{}_item01_diff1_layout_1", names[i]),
                                    fmt::format("Item{}", names[i]), {100.0f + 160.0f * i, 200.0f}));
    }
    spec.Items.push_back(itemAt("testroom_f_item01_diff2_layout_1", "ItemF", {150.0f, 500.0f}));
    // Same pool as the item above, but with the end of the name in capitals.
    spec.Items.push_back(itemAt("testroom_g_ITEM01_DIFF2_LAYOUT_1", "ItemG", {350.0f, 500.0f}));
    spec.Items.push_back(itemAt("testroom_s_silhouette_1_1", "ItemS", {550.0f, 500.0f}));
    return spec;
}

// Gives the 8 signature bytes and one IHDR chunk: 4 bytes of length, 4 of type, 13 of data and 4
// of CRC, 33 in all. The width sits at bytes 16 to 19 and the height at 20 to 23, high byte first.
std::string PngHeader(int width, int height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    auto be32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    be32(13);
    png += "IHDR";
    be32(static_cast<std::uint32_t>(width));
    be32(static_cast<std::uint32_t>(height));
    // The length is passed because the text holds zero bytes, at which a plain C string would end.
    png += std::string("\x08\x06\x00\x00\x00", 5);
    // The CRC is left at zero, so this serves only a reader that takes the size and does not check
    // the chunk. SolidPng computes real ones.
    be32(0);
    return png;
}

namespace {

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out is 1.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBe32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone, while the CRC covers type and data. An empty IEND therefore
// has length 0, a CRC over its four type letters, and takes 12 bytes.
void chunk(std::string& png, const char* type, const std::string& data) {
    putBe32(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    putBe32(png, crc32(body));
}

}  // namespace

std::string SolidPng(int width, int height, std::uint32_t rgba) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        // PNG wants a filter byte before each row; 0 means unfiltered. The raw size is height × (1
        // + 4 × width), so a 20 × 20 picture has 1620 bytes.
        raw.push_back('\0');
        for (int x = 0; x < width; ++x) {
            for (int shift = 24; shift >= 0; shift -= 8) raw.push_back(static_cast<char>((rgba >> shift) & 0xFF));
        }
    }
    // A zlib stream of stored blocks.
    std::string z = "\x78\x01";
    // A stored block has a 16-bit length, hence the step of 65535. A 1024 × 768 picture has
    // 3146496 raw bytes: 48 full blocks and a last one of 816. The test for 0 gives empty input
    // its one final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, which decoders check. For
        // 1620 (0x0654) the four bytes are 54 06 AB F9.
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z += raw.substr(at, n);
        if (last) break;
    }
    // Adler-32 over the uncompressed bytes closes the zlib stream. It is written high byte first,
    // unlike the block lengths.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBe32(z, (b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    putBe32(ihdr, static_cast<std::uint32_t>(width));
    putBe32(ihdr, static_cast<std::uint32_t>(height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

std::string SceneJson(const SceneSpec& spec) {
    nlohmann::json scene{{"Format", 1},
                         {"Name", spec.Name},
                         {"SceneWidth", spec.Width},
                         {"SceneHeight", spec.Height},
                         {"Backdrop",
                          {{"Sprite", "backdrop.png"},
                           {"Polygon", rectPolygon({static_cast<float>(spec.Width), static_cast<float>(spec.Height)})}}}};
    auto& hidden = scene["HiddenItems"] = nlohmann::json::array();
    // The sprite name comes from the size alone, so items of equal size share a picture.
    // SceneBundle builds the same name with the same format, and the two must change together.
    for (const auto& item : spec.Items) {
        hidden.push_back({{"ObjectName", item.ObjectName},
                          {"itemName", item.ItemName},
                          {"Sprite", fmt::format("items/{}x{}.png", item.Size.X, item.Size.Y)},
                          {"Position", {item.Position.X, item.Position.Y}},
                          {"Rotation", 0},
                          {"Scale", 1},
                          {"Order", 10},
                          {"Polygon", rectPolygon(item.Size)},
                          {"Companion", item.Companion},
                          {"isClosed", item.Closed},
                          {"standardGroup", 1},
                          {"bombGroup", 1},
                          {"silhouetteDiff", -1},
                          {"silhouetteLayout", -1}});
    }
    scene["PassiveItems"] = nlohmann::json::array();
    auto& patches = scene["PatchItems"] = nlohmann::json::array();
    // Every patch points at the one 20 × 20 picture that SceneBundle always adds.
    for (const auto& [name, position] : spec.Patches) {
        patches.push_back({{"Name", name},
                           {"Sprite", "patches/20x20.png"},
                           {"Position", {position.X, position.Y}},
                           {"Rotation", 0},
                           {"Scale", 1},
                           {"Order", 15}});
    }
    return scene.dump();
}

std::vector<std::uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive takes over the source and zip_close releases it. This extra reference keeps the
    // buffer alive to be read back, and zip_source_free drops it at the end.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("zip_open_from_source failed");
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves ownership with the caller: libzip keeps a pointer to the
        // content instead of a copy, so entries must stay unchanged until zip_close.
        auto* data = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE);
    }
    // The entries are only written into the buffer here, so its size can't be asked for earlier.
    zip_close(archive);
    zip_source_open(buffer);
    // Seeking to the end and asking for the position gives the size; the second seek goes back for
    // the read.
    zip_source_seek(buffer, 0, SEEK_END);
    const auto size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

std::vector<std::uint8_t> SceneBundle(const SceneSpec& spec, bool drawable) {
    auto picture = [drawable](int w, int h, std::uint32_t rgba) {
        return drawable ? SolidPng(w, h, rgba) : PngHeader(w, h);
    };
    std::vector<std::pair<std::string, std::string>> entries{
        {"scene.json", SceneJson(spec)},
        {"backdrop.png", picture(spec.Width, spec.Height, 0x808080FFu)},
        {"patches/20x20.png", picture(20, 20, 0x0000FFFFu)}};
    std::set<std::string> done;
    for (const auto& item : spec.Items) {
        const std::string name = fmt::format("items/{}x{}.png", item.Size.X, item.Size.Y);
        // The insert succeeds only the first time a size is seen, so no name is added twice. The
        // eight items of DefaultScene are all 40 × 40 and need one picture, which makes four
        // entries in its bundle.
        if (done.insert(name).second) {
            entries.emplace_back(name, picture(static_cast<int>(item.Size.X), static_cast<int>(item.Size.Y), 0xE02020FFu));
        }
    }
    return MakeZip(entries);
}

// The rows come without outer brackets, because build wraps them in the LevelsDiff array. Levels 1
// to 4 use the room that DefaultScene describes; levels 5 and 6 name other scenes.
std::string GameplayWorld::DefaultRows() {
    return R"({"lvl": 1, "scene": "Testroom", "mode": "standart", "diff": 1, "layout": 1, "time": 60},
              {"lvl": 2, "scene": "Testroom", "mode": "bomb", "diff": 1, "layout": 1, "time": 300, "bombindx": -1},
              {"lvl": 3, "scene": "Testroom", "mode": "silhouette", "diff": 1, "layout": 1, "time": 60},
              {"lvl": 4, "scene": "Testroom", "mode": "standart", "diff": 2, "layout": 1, "time": 0},
              {"lvl": 5, "scene": "../secrets", "mode": "standart", "diff": 1, "layout": 1, "time": 60},
              {"lvl": 6, "scene": "Missingroom", "mode": "standart", "diff": 1, "layout": 1, "time": 60})";
}

GameplayWorld::GameplayWorld(const std::string& levelRows, std::uint64_t seed)
    : mRoot(freshFolder()), mLevelRows(levelRows), mSeed(seed) {
    // Tests write into this copy, so the shared fixtures stay as they are. The data folder lies
    // inside it and is deleted with it.
    std::filesystem::copy(FixturePath(), mRoot, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(DataFolder());
    build(std::make_unique<engine::MemoryPrefs>());
}

GameplayWorld::~GameplayWorld() {
    // The world goes before the folder it works on. The error code overload keeps a failed removal
    // from throwing out of the destructor.
    mWorld.reset();
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
}

void GameplayWorld::build(std::unique_ptr<engine::MemoryPrefs> prefs) {
    // Every build starts at the same fixed moment, so a relaunch also sets the time back to it.
    auto clock = std::make_unique<engine::ManualClock>(engine::DateTime::FromParts(2026, 12, 23, 12));
    // Here and for the prefs, the plain pointer is taken before ownership moves on. Both belong to
    // the current world and are replaced with it.
    mClock = clock.get();
    mWorld = std::make_unique<engine::World>(std::move(clock), mSeed);
    mPrefs = prefs.get();
    mWorld->ProvideService<engine::IPrefs>(std::move(prefs));
    auto resources = std::make_unique<FixtureResources>(mRoot);
    resources->Override("platforms/android/diffs/LevelSettings_1_50", "{\"LevelsDiff\": [" + mLevelRows + "]}");
    mWorld->ProvideService<engine::IResources>(std::move(resources));
    analytics::GameDataAnalytics::Provide(*mWorld);
    auto device = std::make_unique<TestDevice>();
    device->DataFolderValue = DataFolder();
    mWorld->ProvideService<engine::IDevice>(std::move(device));
    engine::Screen::Current().Set(1024, 768);
    bool done = false;
    state::GlobalGameData::Init().Then([&done] { done = true; });
    // The start-up work may need frames to finish, so up to ten are run. Beyond that the test is
    // marked as failed instead of waiting forever.
    for (int i = 0; i < 10 && !done; ++i) Step();
    if (!done) ADD_FAILURE() << "GlobalGameData::Init did not finish";
    // On a relaunch these still point into the destroyed world. Clearing the controller also makes
    // the next StartLevel compose a new level.
    mCamera = nullptr;
    mController = nullptr;
    mPanel = nullptr;
    mCombo = nullptr;
}

void GameplayWorld::Relaunch() {
    // The old store dies with its world, so its entries are copied out first. Bundles and data
    // files need no copy, as the folder stays.
    auto saved = std::make_unique<engine::MemoryPrefs>();
    for (const auto& [key, value] : mPrefs->Entries()) {
        std::visit(
            [&saved, k = std::string_view(key)](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Each value is stored again under its own type, so an int does not come back as a
                // string.
                if constexpr (std::is_same_v<T, int>) saved->SetInt(k, v);
                else if constexpr (std::is_same_v<T, float>) saved->SetFloat(k, v);
                else saved->SetString(k, v);
            },
            value);
    }
    mResults.clear();
    // The old world is gone before build creates the next, so the two never exist side by side.
    mWorld.reset();
    build(std::move(saved));
}

void GameplayWorld::WriteShipped(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    writeFile(mRoot / "bundles" / "crimescenes" / fileName, bytes);
}

// Goes under the data folder that the test device reports, whereas WriteShipped goes into the
// package folder.
void GameplayWorld::WriteDlc(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    writeFile(DataFolder() / "vellmoor_corvand_dlc" / "bundles" / "crimescenes" / fileName, bytes);
}

void GameplayWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code run in the frame already sees the frame's new time.
        mClock->Advance(engine::TimeSpan::FromSeconds(FRAME));
        mWorld->Step(FRAME);
    }
}

// Built from the inside out, as each component is given its parts on creation: five slots, then
// the panel that takes them, then the controller with camera and shifter.
LevelComposition ComposeLevel(engine::World& world, engine::RectTransform* topPanel,
                              engine::RectTransform* bottomPanel) {
    LevelComposition out;
    auto& cameraObject = world.CreateObject("HogCamera");
    out.Camera = &cameraObject.AddComponent<engine::Camera>();
    auto& panelObject = world.CreateObject("ItemsContainer");
    std::vector<gameplay::ItemPreviewImage*> slots;
    for (int i = 0; i < 5; ++i) {
        auto& slot = world.CreateObject(fmt::format("slot{}", i), &panelObject);
        auto& image = slot.AddComponent<engine::Image>();
        auto& bomb = world.CreateObject("bombContainer", &slot);
        auto& sliderObject = world.CreateObject("bombProgress", &slot);
        auto& slider = sliderObject.AddComponent<engine::Slider>();
        slots.push_back(&slot.AddComponent<gameplay::ItemPreviewImage>(&image, &bomb, &slider));
    }
    out.Panel = &panelObject.AddComponent<gameplay::ItemsContainer>(slots);
    auto& controllerObject = world.CreateObject("HOGamePlayController");
    gameplay::HOGamePlayController::Parts parts;
    parts.HogCamera = out.Camera;
    parts.Shifter = &world.CreateObject("SceneShifter").AddComponent<gameplay::SceneShifter>(topPanel, bottomPanel);
    out.Controller = &controllerObject.AddComponent<gameplay::HOGamePlayController>(parts);
    out.Combo = &world.CreateObject("ComboIndicator").AddComponent<gameplay::ComboIndicator>(nullptr, nullptr);
    // The combo counter is reached through the controller, so the indicator can only be connected
    // once the controller exists.
    out.Controller->Combo().SetupDI(out.Combo);
    return out;
}

void GameplayWorld::Compose() { Adopt(ComposeLevel(*mWorld)); }

void GameplayWorld::Adopt(const LevelComposition& level) {
    mCamera = level.Camera;
    mPanel = level.Panel;
    mController = level.Controller;
    mCombo = level.Combo;
}

bool GameplayWorld::StartLevel(bool needRestore) {
    // A composition passed to Adopt beforehand is kept.
    if (mController == nullptr) Compose();
    const auto loaded = mController->Init(needRestore);
    // Loading gets at most 120 frames, two seconds of game time. Running out of them and a failed
    // load both return false.
    for (int i = 0; i < 120 && !loaded.Ready(); ++i) Step();
    if (!loaded.Ready() || !loaded.Result()) return false;
    // The result arrives when the level ends, perhaps many frames later, and is read through
    // FinishResults.
    mController->StartGame().Then([this](gameplay::FinishResults r) { mResults.push_back(static_cast<int>(r)); });
    Step();
    return true;
}

gameplay::HOGameSceneManager& GameplayWorld::Scene() {
    auto* scene = gameplay::HOGameSceneManager::Instance();
    if (scene == nullptr) throw std::logic_error("no scene");
    return *scene;
}

// The first match wins if names repeat, and an unknown name gives null. Without a loaded scene it
// throws, through Scene.
gameplay::HOGameHiddenItem* GameplayWorld::Item(const std::string& itemName) {
    for (auto* item : Scene().HiddenItems()) {
        if (item->ItemName() == itemName) return item;
    }
    return nullptr;
}

engine::Vec2 GameplayWorld::ScreenOf(engine::Vec2 scene) {
    return mCamera->WorldToScreenPoint({scene.X, scene.Y, 0.0f}).XY();
}

// Down and up fall in different frames, so the game can see the press before the release. A tap
// without travel takes three frames, one with travel four.
void GameplayWorld::Tap(engine::Vec2 screen, engine::Vec2 travel) {
    auto& input = mWorld->GetInput();
    input.TouchDown(0, screen);
    Step();
    if (travel != engine::Vec2{}) {
        input.TouchMove(0, screen + travel);
        Step();
    }
    input.TouchUp(0, screen + travel);
    Step();
    Step();
}

void GameplayWorld::TapItem(const std::string& itemName) {
    auto* item = Item(itemName);
    if (item == nullptr) throw std::logic_error("no item " + itemName);
    // Aims at the item's centre instead of its stored position.
    Tap(ScreenOf(item->CenteredWorldPos().XY()));
}

void GameplayWorld::TapScene(engine::Vec2 scene) { Tap(ScreenOf(scene)); }

}  // namespace vellmoor::test
