/*
 * Maps a whole file read-only on construction and unmaps it on destruction; a failure at any step
 * leaves the pointer null and the size 0.
 */
#include "engine/text/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info{};
    // An empty file is treated like a failure, since mmap rejects a length of 0.
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            mData = static_cast<const unsigned char*>(mapped);
            mSize = static_cast<std::size_t>(info.st_size);
        }
    }
    // The mapping outlives the descriptor.
    close(fd);
}

MappedFile::~MappedFile() {
    if (mData != nullptr) munmap(const_cast<unsigned char*>(mData), mSize);
}

}  // namespace engine
