/*
 * Writes the bytes to a temporary file, syncs it, then renames it over the target; a failure
 * before the rename leaves the target untouched and removes the temporary file.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    // The process id keeps two processes from sharing a temporary file.
    const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The sync must succeed before the rename, or a crash could leave the new name on incomplete
    // data.
    const bool complete = written == bytes.size() && fsync(fd) == 0;
    // Saved because close may overwrite errno.
    const int savedErrno = errno;
    close(fd);
    if (!complete || std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(complete ? errno : savedErrno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
