// One running game per data folder: an exclusive lock on a file in the folder, held for as long
// as the object lives (normally the process's life).
//
// The lock belongs to an open file, so the system releases it however the process ends, a kill
// included; the file itself stays behind and means nothing. Taking the lock writes nothing when
// the file is already there. A folder where the file can be neither made nor opened (read-only,
// say) cannot be locked; the game then runs unguarded there, since it cannot write to it anyway.
#pragma once

#include <filesystem>

namespace engine {

class DataFolderLock final {
public:
    static constexpr const char* FILE_NAME = "vellmoor.lock";

    enum class State { Held, InUse, Unavailable };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Held: this object holds the lock; InUse: another process does.
    State GetState() const { return mState; }

private:
    int mFd = -1;
    State mState = State::Unavailable;
};

}  // namespace engine
