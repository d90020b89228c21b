/*
 * Runs two independent checks, each returning 0 or an exit code after printing its line. The
 * package check opens the package with logging diverted, then goes through the needed texts in a
 * fixed order and stops at the first one absent or malformed. The folder check takes a lock and
 * parks it in a static, so the claim outlasts the call.
 */
#include "src/app/StartupChecks.h"

#include "engine/device/DataFolderLock.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Package.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "src/content/LangIds.h"
#include "src/state/GameConfig.h"
#include "src/state/LevelSettings.h"

#include <cstdio>
#include <memory>

namespace vellmoor::app {
namespace {

// A missing text, one that does not parse and one whose top level is not an object, such as [],
// all give false.
bool holdsObject(const engine::IResources& package, const std::string& path) {
    const auto text = package.LoadText(path);
    if (!text) return false;
    const auto document = engine::ParseBoundedJson(*text, path);
    return document && document->is_object();
}

}  // namespace

std::optional<std::string> StartupChecks::PackageProblem(const engine::IResources& package) {
    const std::string config(state::GameConfig::SHIPPED_PATH);
    if (!holdsObject(package, config)) return "no configuration " + config;
    const std::string firstLevels = state::LevelSettings::WindowPath(1);
    const auto levels = package.LoadText(firstLevels);
    const auto table = levels ? engine::ParseBoundedJson(*levels, firstLevels) : std::nullopt;
    // The order matters: the key may be indexed only once it is known to exist. An empty list
    // fails too, so {"LevelsDiff": []} counts as no level table.
    if (!table || !table->is_object() || !table->contains("LevelsDiff") || !(*table)["LevelsDiff"].is_array() ||
        (*table)["LevelsDiff"].empty()) {
        return "no level table " + firstLevels;
    }
    if (!holdsObject(package, state::LevelSettings::BASE_PATH)) return std::string("no level table ") + state::LevelSettings::BASE_PATH;
    // Parsed silently first: the table's own reader logs a line of its own for a broken text.
    const auto ids = package.LoadText("loca/lang_ids");
    const auto idsDocument = ids ? engine::ParseBoundedJson(*ids, "loca/lang_ids") : std::nullopt;
    const auto langIds = idsDocument && idsDocument->is_object() ? content::LangIds::FromJson(*ids) : std::nullopt;
    // An empty list has to fail here, because the loop below would pass it without looking at a
    // single table.
    if (!langIds || langIds->IDS.empty()) return "no string tables (loca/lang_ids)";
    for (const content::LangData& lang : langIds->IDS) {
        if (!holdsObject(package, "loca/" + lang.LocalizationFile)) return "no string table loca/" + lang.LocalizationFile;
    }
    return std::nullopt;
}

int StartupChecks::CheckPackage(const std::filesystem::path& location) {
    // The reader's own log lines are folded into the one line this check prints.
    std::string said;
    engine::Log::SetConsole(nullptr);
    const int listener = engine::Log::AddListener([&said](engine::LogLevel level, std::string_view message) {
        // Only the first error is kept; it ends up in brackets after the problem.
        if (level == engine::LogLevel::Error && said.empty()) said = message;
    });
    const auto package = engine::Package::Open(location);
    std::optional<std::string> problem = package ? PackageProblem(*package) : "it cannot be opened";
    // The listener holds a reference to a local, so it must be gone before this function returns.
    engine::Log::RemoveListener(listener);
    // The console goes back to standard error whatever it was before, so a caller that logs
    // elsewhere sets its own console after this check, as runSim does.
    engine::Log::SetConsole(stderr);
    if (!problem) return 0;
    if (!said.empty()) *problem += " (" + said + ")";
    std::fprintf(stderr, "vellmoor: the application package %s is broken: %s\n", location.c_str(), problem->c_str());
    return EXIT_UNUSABLE;
}

int StartupChecks::ClaimDataFolder(const std::filesystem::path& folder) {
    // Held until the process ends; the system releases it however it ends.
    static std::unique_ptr<engine::DataFolderLock> held;
    auto lock = std::make_unique<engine::DataFolderLock>(folder);
    if (lock->GetState() == engine::DataFolderLock::State::InUse) {
        std::fprintf(stderr, "vellmoor: the data folder %s is in use by another running game\n", folder.c_str());
        return EXIT_FOLDER_IN_USE;
    }
    // Reached only when the folder is not in use; a refused lock object is dropped on return and
    // leaves held as it was.
    held = std::move(lock);
    return 0;
}

}  // namespace vellmoor::app
