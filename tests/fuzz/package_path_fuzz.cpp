// Text as a package path: the check must never accept a path that could leave the package.
#include "engine/io/PackagePath.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsole(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view carries its length because the bytes have no terminator, and zero bytes within them
    // must reach the check.
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const bool valid = engine::PackagePath::Check(path, "Fuzz");
    if (!valid) return 0;
    // The empty test must stay first, since front and back are undefined on an empty view. A path
    // such as "a/../b" counts as escaping, while "..a/b" does not.
    const bool escapes = path.empty() || path.front() == '/' || path.back() == '/' || path == ".." ||
                         path.starts_with("../") || path.ends_with("/..") || path.find("/../") != std::string_view::npos ||
                         path.find("//") != std::string_view::npos || path.find('\\') != std::string_view::npos ||
                         path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos ||
                         path.size() > engine::PackagePath::MAX_LENGTH;
    // Only an accepted path can get here, so a trap means Check let a forbidden form through.
    if (escapes) __builtin_trap();
    return 0;
}
