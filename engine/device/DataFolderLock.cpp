#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    mFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left by an earlier run in a folder that has since turned read-only.
    if (mFd < 0) mFd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFd < 0) return;
    int rc = 0;
    do {
        rc = ::flock(mFd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        mState = State::Held;
        return;
    }
    mState = errno == EWOULDBLOCK ? State::InUse : State::Unavailable;
    ::close(mFd);
    mFd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (mFd >= 0) ::close(mFd);
}

}  // namespace engine
