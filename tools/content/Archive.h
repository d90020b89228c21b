// Zip archives in memory for the content tool: scene bundles and the packed package.
//
// Writing is deterministic: entries keep the order they were added in, carry one fixed
// modification time, and what is compressed already (PNG pictures, zips) is stored while text is
// deflated. Reading caps every entry's inflated size, so a broken archive cannot exhaust memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellmoor::content {

class Archive final {
public:
    using Entry = std::pair<std::string, std::vector<std::uint8_t>>;

    /// Entries larger than this are refused when reading.
    static constexpr std::uint64_t MAX_ENTRY_BYTES = 64ull << 20;

    /// The zip bytes of the entries, in order; nothing when libzip fails.
    static std::optional<std::vector<std::uint8_t>> Write(const std::vector<Entry>& entries);
    /// Every file entry of the zip, or nothing with error set when the bytes are not a readable zip.
    static std::optional<std::vector<Entry>> Read(const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace vellmoor::content
