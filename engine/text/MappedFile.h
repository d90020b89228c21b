// A file mapped read-only into memory for as long as this object lives. Every font face opened
// over one font file reads the same mapping, so the file's pages are resident once however many
// sizes of it are open, rather than once per face.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class MappedFile final {
public:
    /// Empty (Data() null) when the file cannot be opened or mapped.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const unsigned char* Data() const { return mData; }
    std::size_t Size() const { return mSize; }

private:
    const unsigned char* mData = nullptr;
    std::size_t mSize = 0;
};

}  // namespace engine
