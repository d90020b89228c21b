// vellmoor-content: builds the scene bundles and interface pictures, writes the level tables,
// packs and checks a package, previews scenes and paints the game's icon.
#include "tools/content/AppIcon.h"
#include "tools/content/ContentBuilder.h"
#include "tools/content/LevelTableWriter.h"
#include "tools/content/PackageChecker.h"
#include "tools/content/PackageWriter.h"
#include "tools/content/Package.h"
#include "tools/content/Png.h"
#include "tools/content/ScenePreview.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace vellmoor::content;

// Binds the options of each subcommand to local variables, parses once, then runs the chosen
// command's block. The exit status is 0 on success and 1 on failure where main decides it; build
// and levels return the result of their own classes.
int main(int argc, char** argv) {
    CLI::App app{"vellmoor-content: builds and checks the game's content pack"};
    // Exactly one subcommand must be given; calling the tool without one is a parse error.
    app.require_subcommand(1);

    // The options write straight into these variables, so they must stay alive until parsing is
    // done. They also need their defaults beforehand, because capture_default_str copies the
    // current value into the help text.
    BuildOptions build;
    auto* buildCmd = app.add_subcommand("build", "build every scene bundle and the interface pictures");
    buildCmd->add_option("--seed", build.Seed, "seed of everything random")->capture_default_str();
    buildCmd->add_option("--out", build.OutDir, "package root to build into")->capture_default_str();
    // The default depends on --out, so it is described in words here instead of being captured
    // from the variable.
    buildCmd->add_option("--scenes", build.SceneDir, "folder of scene sources (default OUT/scenes)");
    buildCmd->add_option("--jobs,-j", build.Jobs, "parallel jobs (0 = one per processor)")->capture_default_str();
    buildCmd->add_option("--font", build.FontPath, "colour emoji font");
    buildCmd->add_flag("--force", build.Force, "rebuild even what is up to date");

    std::string previewPackage = "assets", previewScene, previewOut;
    PreviewOptions preview;
    // Stays empty unless --at is given, which is how the preview block tells the two cases apart.
    std::vector<float> centre;
    auto* previewCmd = app.add_subcommand("preview", "draw a scene bundle to a PNG file");
    previewCmd->add_option("scene", previewScene, "scene name")->required();
    previewCmd->add_option("--package", previewPackage, "package folder or .pak")->capture_default_str();
    previewCmd->add_option("--zoom", preview.Zoom, "zoom (1 shows the whole scene height)")->capture_default_str();
    previewCmd->add_option("--at", centre, "scene point at the centre of the view: X Y")->expected(2);
    previewCmd->add_option("--size", preview.Width, "output width in pixels")->capture_default_str();
    previewCmd->add_option("--mark", preview.MarkPool, "outline the hit polygons of the items whose names contain this");
    previewCmd->add_flag("--pools", preview.AllPools, "outline every hidden item, a colour per pool");
    previewCmd->add_flag("--bands", preview.Bands, "shade where the interface can lie at the default zoom (16:9 red, 4:3 blue, 20:9 yellow)");
    previewCmd->add_flag("--whole", preview.Whole, "make the picture the scene's shape, so zoom 1 shows all of it");
    previewCmd->add_option("--out", previewOut, "PNG file to write")->required();

    std::string checkPackage = "assets";
    auto* checkCmd = app.add_subcommand("check", "validate a package folder or vellmoor.pak");
    checkCmd->add_option("package", checkPackage, "package folder or .pak")->capture_default_str();

    std::string levelsPackage = "assets";
    std::uint64_t levelsSeed = 1;
    auto* levelsCmd = app.add_subcommand("levels", "write the level tables from the built scene bundles");
    levelsCmd->add_option("--package", levelsPackage, "package folder")->capture_default_str();
    levelsCmd->add_option("--seed", levelsSeed, "seed of the level ramp")->capture_default_str();

    std::string packRoot = "assets", packOut;
    std::vector<std::string> packPaths;
    auto* packCmd = app.add_subcommand("pack", "pack files and folders of a package folder into a .pak");
    packCmd->add_option("--root", packRoot, "package folder the paths are relative to")->capture_default_str();
    packCmd->add_option("--out", packOut, ".pak file to write")->required();
    // A positional vector takes any number of paths, and required() insists on at least one.
    packCmd->add_option("paths", packPaths, "files and folders to pack")->required();

    std::string iconPackage = "assets", iconOut;
    int iconSize = 512;
    auto* iconCmd = app.add_subcommand("icon", "paint the game's icon, a square PNG, from the package's pictures");
    iconCmd->add_option("--package", iconPackage, "package folder or .pak")->capture_default_str();
    // The range includes both ends and is checked while parsing, so a bad size stops the tool
    // before a package is opened.
    iconCmd->add_option("--size", iconSize, "side in pixels")->capture_default_str()->check(CLI::Range(16, 4096));
    iconCmd->add_option("--out", iconOut, "PNG file to write")->required();

    // The macro returns from main on a parse error and also after --help, with the exit code CLI11
    // chooses, so nothing below runs in those cases.
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true when it was given on the command line. Since just one can be,
    // the order of these blocks does not affect which one runs.
    if (*iconCmd) {
        std::string error;
        auto package = Package::Open(iconPackage, error);
        // When the package does not open, Paint is skipped and error still holds the message from
        // Open.
        auto icon = package ? AppIcon::Paint(*package, iconSize, error) : std::nullopt;
        // The picture is encoded only if there is one. Both failures share this branch, and
        // whether icon is set tells them apart: with a picture it was the write that failed,
        // without one error explains why.
        if (!icon || !WriteFileAtomically(iconOut, EncodePng(*icon))) {
            std::cerr << "[AppIcon] " << (icon ? "cannot write " + iconOut : error) << "\n";
            return 1;
        }
        return 0;
    }

    if (*packCmd) {
        std::string error;
        if (!PackageWriter::Write(packRoot, packPaths, packOut, error)) {
            std::cerr << "[PackageWriter] " << error << "\n";
            return 1;
        }
        return 0;
    }

    if (*checkCmd) {
        std::string error;
        auto package = Package::Open(checkPackage, error);
        if (!package) {
            std::cerr << "[PackageChecker] " << error << "\n";
            return 1;
        }
        // Problems go to standard output, followed by a summary line, while a package that cannot
        // be opened is reported on standard error above. Both end with status 1, so a calling
        // script can stop on either.
        auto problems = PackageChecker(*package).Run();
        for (const std::string& line : problems) std::cout << line << "\n";
        std::cout << "[PackageChecker] " << checkPackage << ": " << (problems.empty() ? "ok" : std::to_string(problems.size()) + " problem(s)")
                  << "\n";
        return problems.empty() ? 0 : 1;
    }
    // The writer reports its progress to the stream it is given, and its return value becomes the
    // exit status.
    if (*levelsCmd) return LevelTableWriter::Write(levelsPackage, levelsSeed, std::cout);

    if (*buildCmd) return ContentBuilder(build).Run(std::cout);
    if (*previewCmd) {
        std::string error;
        auto package = Package::Open(previewPackage, error);
        if (!package) {
            std::cerr << "[ScenePreview] " << error << "\n";
            return 1;
        }
        // Without --at the centre keeps the value PreviewOptions gave it.
        if (centre.size() == 2) preview.Centre = Point{centre[0], centre[1]};
        // There is no height option: the height follows from the width at 4:3, so 1024 gives 768.
        // Multiplying first keeps the integer division from losing more than a fraction of a
        // pixel. It must be set before Render reads the options.
        preview.Height = preview.Width * 3 / 4;
        auto image = ScenePreview::Render(*package, previewScene, preview, error);
        if (!image) {
            std::cerr << "[ScenePreview] " << error << "\n";
            return 1;
        }
        // Reached only with a rendered picture, so a failed preview leaves an existing output file
        // untouched.
        if (!WriteFileAtomically(previewOut, EncodePng(*image))) {
            std::cerr << "[ScenePreview] cannot write " << previewOut << "\n";
            return 1;
        }
        std::cout << "[ScenePreview] wrote " << previewOut << "\n";
    }
    // A successful preview arrives here; the other commands have returned in their own blocks.
    return 0;
}
