// What the application adds to the play harness: the composition `start` builds, its own
// commands (with the phase each may be used in) and its sections of the snapshot.
//
// The harness registers the generic commands itself; the application registers the rest
// before the harness runs. A name registered twice keeps the last registration, so a game can
// replace a generic section (e.g. "screens") with its own. A section that answers null is left
// out of the snapshot: fields nobody can fill are absent, never faked.
#pragma once

#include "engine/backend/LaunchSettings.h"
#include "engine/backend/headless/SimCommandSpec.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class SimRegistry final {
public:
    /// Fills one field of the snapshot from the running World.
    using Section = std::function<nlohmann::json(World&)>;
    /// Draws the current frame into a PNG file; throws SimError when it cannot.
    using Screenshotter = std::function<void(World&, const std::filesystem::path&)>;

    void AddCommand(std::string name, SimCommandSpec spec);
    const SimCommandSpec* FindCommand(std::string_view name) const;

    void AddSnapshotSection(std::string name, Section section);
    /// Sections in the order they were first registered.
    const std::vector<std::pair<std::string, Section>>& SnapshotSections() const { return mSections; }

    /// Runs after every snapshot that starts a new "since the previous dump" period (a dump),
    /// so a section that reports what happened since then can forget it; expects do not.
    void AddDumpListener(std::function<void(World&)> listener) { mDumpListeners.push_back(std::move(listener)); }
    const std::vector<std::function<void(World&)>>& DumpListeners() const { return mDumpListeners; }

    void SetComposition(Composition composition) { mComposition = std::move(composition); }
    const Composition& GetComposition() const { return mComposition; }

    void SetScreenshotter(Screenshotter screenshotter) { mScreenshotter = std::move(screenshotter); }
    const Screenshotter& GetScreenshotter() const { return mScreenshotter; }

private:
    std::map<std::string, SimCommandSpec, std::less<>> mCommands;
    std::vector<std::pair<std::string, Section>> mSections;
    std::vector<std::function<void(World&)>> mDumpListeners;
    Composition mComposition;
    Screenshotter mScreenshotter;
};

}  // namespace engine
