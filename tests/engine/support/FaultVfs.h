// A SQLite file system for tests that fails the way a disk does: over the default one, it can
// refuse every write as a full disk would, or open every file read-only and refuse to create
// files, as a read-only folder does. While an instance lives it is SQLite's default, so code
// under test opens its databases through it unchanged.
#pragma once

struct sqlite3_vfs;

namespace engine::test {

class FaultVfs final {
public:
    enum class Mode { Healthy, Full, ReadOnly };

    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    void SetMode(Mode mode);
};

}  // namespace engine::test
