// A shipped scene (the content build's Kitchen) inside a zipped package written to a temporary
// folder, as the window build finds it, and the steps that set it up as a level: the loader
// finds the bundle in the package, the scene is built and framed by the camera.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/io/Bundle.h"
#include "engine/io/PackageResources.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "src/content/SourceLoader.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/SceneShifter.h"
#include "src/gameplay/SceneTemplateReader.h"

#include <fmt/format.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace bench {

struct ShippedScene final {
    static constexpr const char* NAME = "Kitchen";

    std::filesystem::path Folder;
    std::filesystem::path Package;
    std::vector<std::vector<std::uint8_t>> Pictures;
    std::string Error;

    ShippedScene() {
        const auto source = std::filesystem::path(VELLMOOR_SOURCE_DIR) / "assets/bundles/crimescenes" / lowered(NAME);
        std::ifstream in(source, std::ios::binary);
        std::vector<std::uint8_t> bundle{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bundle.empty()) {
            Error = "no " + source.string() + ": build the content first";
            return;
        }
        std::string error;
        if (auto opened = engine::Bundle::FromBytes(bundle, error)) {
            for (const auto& name : opened->EntryNames()) {
                if (name.ends_with(".png")) Pictures.push_back(*opened->LoadBytes(name));
            }
        }
        Folder = std::filesystem::temp_directory_path() / fmt::format("vellmoor-bench-{}", ::getpid());
        std::filesystem::create_directories(Folder / "data");
        Package = Folder / "vellmoor.pak";
        int zipError = 0;
        zip_t* archive = zip_open(Package.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
        const std::string entry = "bundles/crimescenes/" + lowered(NAME);
        const zip_int64_t index =
            zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, bundle.data(), bundle.size(), 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        if (zip_close(archive) != 0) Error = "cannot write " + Package.string();
    }
    ~ShippedScene() {
        std::error_code ec;
        std::filesystem::remove_all(Folder, ec);
    }
    ShippedScene(const ShippedScene&) = delete;
    ShippedScene& operator=(const ShippedScene&) = delete;

    /// What a level is set up with: the scene camera and the shifter that frames the scene.
    struct Stage final {
        engine::Camera& Camera;
        vellmoor::gameplay::SceneShifter& Shifter;
    };

    /// The services a level's set-up uses (preferences, the package, a device with a data
    /// folder), a screen of width × height and a stage.
    Stage Provide(engine::World& world, int width, int height) const {
        world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        world.ProvideService<engine::IResources>(engine::PackageResources::Open(Package));
        auto device = std::make_unique<engine::ScriptedDevice>();
        device->Folder = Folder / "data";
        world.ProvideService<engine::IDevice>(std::move(device));
        engine::Screen::Current().Set(width, height);
        return {world.CreateObject("HogCamera").AddComponent<engine::Camera>(),
                world.CreateObject("SceneShifter").AddComponent<vellmoor::gameplay::SceneShifter>(nullptr, nullptr)};
    }

    /// Loads the scene's template from the package, stepping the world until it comes; none on
    /// failure.
    std::shared_ptr<const engine::ObjectTemplate> Load(engine::World& world) const {
        std::shared_ptr<const engine::ObjectTemplate> scene;
        bool answered = false;
        vellmoor::content::SourceLoader::LoadBundleAsset(
            "crimescenes/" + lowered(NAME), NAME, false,
            &vellmoor::gameplay::SceneTemplateReader::Read,
            [&](std::shared_ptr<const engine::ObjectTemplate> t) {
                scene = std::move(t);
                answered = true;
            });
        while (!answered) world.Step(1.0f / 60.0f);
        return scene;
    }

    /// Builds the scene as a standard level and frames it.
    static engine::GameObject& SetUp(engine::World& world, const engine::ObjectTemplate& scene, const Stage& stage) {
        auto& root = world.Instantiate(scene);
        auto* manager = root.GetComponent<vellmoor::gameplay::HOGameSceneManager>();
        manager->InitForGame("standart", 1, 1, 60, -1, false, &stage.Camera, "");
        stage.Shifter.InitSceneSizesAndPos(manager->SceneResolution(), root.GetTransform(), stage.Camera);
        return root;
    }

    static std::string lowered(std::string text) {
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
};

inline const ShippedScene& shippedScene() {
    static const ShippedScene s;
    return s;
}

}  // namespace bench
