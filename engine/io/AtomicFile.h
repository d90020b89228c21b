// Writing a whole file so that a reader (or the next run after a crash) sees either the old
// content or the new one, never a part: the bytes go to a temporary file beside the target,
// are flushed to the disk, and the temporary file is renamed over the target.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile final {
public:
    /// Replaces file with bytes; false, with the reason in error, when the disk refused (the old
    /// file then stays as it was).
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
};

}  // namespace engine
