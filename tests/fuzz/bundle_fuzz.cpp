// Bytes as a bundle: open them, list the entries and read every one of them.
#include "engine/io/Bundle.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>

// Runs once before the first input; the null console keeps log output from slowing the runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsole(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto bundle = engine::Bundle::FromBytes(std::vector<std::uint8_t>(data, data + size), error);
    if (!bundle) return 0;
    for (const auto& name : bundle->EntryNames()) {
        // Listing and lookup must agree on each name.
        if (!bundle->Contains(name)) __builtin_trap();
        auto bytes = bundle->LoadBytes(name);
        // A listed entry may fail to load, but one that loads must respect the size limit.
        if (bytes && bytes->size() > engine::Bundle::LIMITS.MaxEntryBytes) __builtin_trap();
    }
    // Asked for even when the bundle doesn't list it.
    bundle->LoadText(engine::Bundle::SCENE_ENTRY);
    bundle->Unload();
    return 0;
}
