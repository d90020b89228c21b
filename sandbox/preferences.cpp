// Preferences: the SQLite store a game keeps its progress in, in a scratch folder. Values set
// are only in memory until Save; a store opened again reads what was saved, not what was left
// unsaved; a file that is not a store is moved aside and a fresh store takes its place.
#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <variant>

namespace {

void list(const char* title, const engine::IPrefs& prefs) {
    std::printf("%s:\n", title);
    for (const auto& entry : prefs.Entries()) {
        const std::string& key = entry.first;
        std::visit(
            [&key](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    std::printf("  %s = \"%s\"\n", key.c_str(), v.c_str());
                } else {
                    std::printf("  %s = %s\n", key.c_str(), std::to_string(v).c_str());
                }
            },
            entry.second);
    }
}

}  // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sandbox-preferences-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::Log::SetConsole(stdout);

    {
        auto prefs = engine::SqlitePrefs::OpenIn(folder);
        prefs->SetInt("level", 7);
        prefs->SetFloat("volume", 0.8f);
        prefs->SetString("name", "Ada");
        prefs->Save();
        prefs->SetInt("level", 8);  // never saved: the process "dies" here
        list("in memory before closing", *prefs);
    }
    list("opened again", *engine::SqlitePrefs::OpenIn(folder));

    std::ofstream(folder / engine::SqlitePrefs::FILE_NAME, std::ios::trunc) << "not a database";
    list("opened over a damaged file", *engine::SqlitePrefs::OpenIn(folder));
    std::printf("the folder now holds:\n");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::printf("  %s\n", entry.path().filename().c_str());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
